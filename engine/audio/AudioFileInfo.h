#pragma once

#include <cstdint>
#include <string_view>

namespace Engine::Audio {

// What a sound file's headers say about it: encoding, sample rate, channels and length. Read
// without decoding, so the silent backend knows how long a clip plays (the game chains sounds
// on their ends). WAV (PCM, float, or any encoding with a "fact" chunk) and Ogg Vorbis.
struct AudioFileInfo {
    enum class Format : std::uint8_t { wav, oggVorbis };

    Format format = Format::wav;
    std::uint32_t sampleRate = 0;
    std::uint16_t channels = 0;
    // Sample frames (one sample per channel).
    std::uint64_t frames = 0;

    double getLength() const { return sampleRate == 0 ? 0.0 : static_cast<double>(frames) / sampleRate; }

    // Throws std::runtime_error naming this parser and the fault for anything else.
    static AudioFileInfo parse(std::string_view bytes);
};

} // namespace Engine::Audio

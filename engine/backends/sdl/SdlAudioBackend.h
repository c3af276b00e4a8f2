#pragma once

#include "engine/audio/Backend.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace Engine::Audio {

// The window's audio: SDL_mixer channels, one per voice, decoding each clip (WAV or Ogg
// Vorbis) once into a chunk. Positions follow the audio clock's real time; a voice whose
// channel stopped playing by itself is reported ended at the next frame.
class SdlAudioBackend final : public Backend {
public:
    // None, with a logged error, when the audio device cannot be opened (the caller keeps the
    // silent backend then). Respects SDL_AUDIODRIVER (tests use "dummy").
    static std::unique_ptr<SdlAudioBackend> create();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    std::string_view getName() const override { return "sdl"; }
    VoiceId start(const std::shared_ptr<const Clip>& clip, bool isLoop, float gain) override;
    void pause(VoiceId voice) override;
    void resume(VoiceId voice) override;
    void stop(VoiceId voice) override;
    void setGain(VoiceId voice, float gain) override;
    float getGain(VoiceId voice) const override;
    double getPosition(VoiceId voice) const override;
    void update(double seconds, std::vector<VoiceId>& ended) override;

    // The length of the decoded clip in seconds, 0 when it cannot be decoded.
    double getDecodedLength(const std::shared_ptr<const Clip>& clip);

private:
    SdlAudioBackend(int frequency, int channels, int bytesPerSample);
    struct Decoded {
        std::weak_ptr<const Clip> clip;
        Mix_Chunk* chunk = nullptr;
        double length = 0.0;
    };
    struct Voice {
        VoiceId id = 0;
        int channel = -1;
        double length = 0.0;
        std::uint64_t startedAt = 0;
        std::uint64_t pausedAt = 0;
        std::uint64_t pausedFor = 0;
        float gain = 1.0f;
        bool isLoop = false;
        bool isPaused = false;
    };
    Decoded* decode(const std::shared_ptr<const Clip>& clip);
    int freeChannel();
    Voice* find(VoiceId voice);
    const Voice* find(VoiceId voice) const;

    int frequency_;
    int outputChannels_;
    int bytesPerSample_;
    int allocatedChannels_ = 0;
    std::vector<Decoded> decoded_;
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
};

} // namespace Engine::Audio

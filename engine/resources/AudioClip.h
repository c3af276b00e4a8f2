#pragma once

#include "engine/resources/Asset.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

// An ".ogg" or ".wav" resource: a sound or music clip, whose bytes the audio backend decodes.
class AudioClip final : public Asset {
public:
    enum class Format : std::uint8_t { ogg, wav };

    static constexpr AssetKind kind = AssetKind::audioClip;
    // Looked up in this order when both exist.
    static constexpr std::array<const char*, 2> extensions{".ogg", ".wav"};

    AudioClip(std::string path, std::filesystem::path filePath, std::string bytes, Format format);

    Format getFormat() const { return format_; }

    // None, with the reason in error, when the bytes do not start like their format.
    static std::shared_ptr<const AudioClip> decode(std::string path, std::filesystem::path filePath, std::string bytes,
                                                   std::string& error);

private:
    Format format_;
};

} // namespace Engine

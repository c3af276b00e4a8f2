/*
 * Chooses the format by file extension and checks just the container's opening bytes, so a clip
 * with damaged audio data after them still loads.
 */
#include "engine/resources/AudioClip.h"

#include <string_view>

namespace Engine {

AudioClip::AudioClip(std::string path, std::filesystem::path filePath, std::string bytes, Format format)
    : Asset(kind, std::move(path), std::move(filePath), std::move(bytes)), format_(format) {}

std::shared_ptr<const AudioClip> AudioClip::decode(std::string path, std::filesystem::path filePath, std::string bytes,
                                                   std::string& error) {
    std::string_view head(bytes);
    if (filePath.extension() == ".ogg") {
        // A file under four bytes gives a shorter view, which fails the comparison without
        // throwing.
        if (head.substr(0, 4) != "OggS") {
            error = "is not an Ogg stream";
            return nullptr;
        }
        return std::make_shared<const AudioClip>(std::move(path), std::move(filePath), std::move(bytes), Format::ogg);
    }
    // Offsets 4 to 7 hold the RIFF chunk size, which is not compared.
    if (head.size() < 12 || head.substr(0, 4) != "RIFF" || head.substr(8, 4) != "WAVE") {
        error = "is not a WAVE file";
        return nullptr;
    }
    return std::make_shared<const AudioClip>(std::move(path), std::move(filePath), std::move(bytes), Format::wav);
}

} // namespace Engine

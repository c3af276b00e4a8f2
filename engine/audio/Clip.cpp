#include "engine/audio/Clip.h"

namespace Engine::Audio {

std::shared_ptr<const Clip> Clip::fromBytes(std::string name, std::string bytes) {
    AudioFileInfo info = AudioFileInfo::parse(bytes);
    return std::shared_ptr<const Clip>(new Clip(std::move(name), std::move(bytes), info));
}

} // namespace Engine::Audio

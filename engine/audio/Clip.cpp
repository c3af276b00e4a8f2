/*
 * Builds clips from raw bytes or from a resource, parsing the headers first so that no clip exists
 * without its info. A parse failure leaves fromBytes as an exception but becomes a logged error
 * and a null result in load.
 */
#include "engine/audio/Clip.h"

#include "engine/core/Log.h"
#include "engine/resources/ResourceDatabase.h"

#include <stdexcept>

namespace Engine::Audio {

std::shared_ptr<const Clip> Clip::fromBytes(std::string name, std::string bytes) {
    AudioFileInfo info = AudioFileInfo::parse(bytes);
    return std::shared_ptr<const Clip>(new Clip(std::move(name), std::make_shared<const std::string>(std::move(bytes)), info));
}

std::shared_ptr<const Clip> Clip::load(std::string_view path) {
    auto asset = ResourceDatabase::load<AudioClip>(path);
    if (!asset) return nullptr;
    try {
        const std::string& bytes = asset->getBytes();
        AudioFileInfo info = AudioFileInfo::parse(bytes);
        // This shared_ptr points at the asset's string but shares ownership of the asset, keeping
        // the bytes valid for the clip's life.
        return std::shared_ptr<const Clip>(
            new Clip(std::string(path), std::shared_ptr<const std::string>(asset, &bytes), info));
    } catch (const std::runtime_error& e) {
        Log::error(std::string("Engine::Audio::Clip: \"") + std::string(path) + "\": " + e.what());
        return nullptr;
    }
}

} // namespace Engine::Audio

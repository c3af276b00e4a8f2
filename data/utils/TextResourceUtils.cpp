#include "data/utils/TextResourceUtils.h"

#include "engine/resources/ResourceDatabase.h"

#include <stdexcept>
#include <string>

namespace Korvalin::Lumetria::Game::Utils::TextResourceUtils {

std::shared_ptr<const Engine::TextAsset> loadRequired(std::string_view path, std::string_view loader) {
    return require(Engine::ResourceDatabase::load<Engine::TextAsset>(path), path, loader);
}

std::shared_ptr<const Engine::TextAsset> require(std::shared_ptr<const Engine::TextAsset> asset, std::string_view path,
                                                 std::string_view loader) {
    if (!asset) {
        throw std::runtime_error(std::string(loader) + ": Missing text resource \"" + std::string(path) + "\"!");
    }
    return asset;
}

} // namespace Korvalin::Lumetria::Game::Utils::TextResourceUtils

/*
 * Turns a missing text resource into an exception that names its loader. Both loading routes, by
 * path and by finished request, log a failure first and end in the overload that tests the asset,
 * so the message is built in one place.
 */
#include "data/utils/TextResourceUtils.h"

#include "engine/resources/ResourceDatabase.h"

#include <stdexcept>
#include <string>

namespace Korvalin::Lumetria::Game::Utils::TextResourceUtils {

std::shared_ptr<const Engine::TextAsset> loadRequired(std::string_view path, std::string_view loader) {
    auto loaded = Engine::ResourceDatabase::tryLoad<Engine::TextAsset>(path);
    // No fallback here: the reason is logged before the loader gives up.
    if (loaded.failure) loaded.failure->report();
    return require(std::move(loaded.asset), path, loader);
}

std::shared_ptr<const Engine::TextAsset> require(const Engine::ResourceRequest<Engine::TextAsset>& request,
                                                 std::string_view loader) {
    // The failure is reported here because the exception that follows carries just the loader and
    // the path, not the reason.
    if (const auto& failure = request.getFailure()) failure->report();
    return require(request.getAsset(), request.getPath(), loader);
}

std::shared_ptr<const Engine::TextAsset> require(std::shared_ptr<const Engine::TextAsset> asset, std::string_view path,
                                                 std::string_view loader) {
    if (!asset) {
        throw std::runtime_error(std::string(loader) + ": Missing text resource \"" + std::string(path) + "\"!");
    }
    return asset;
}

} // namespace Korvalin::Lumetria::Game::Utils::TextResourceUtils

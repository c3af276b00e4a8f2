/*
 * Loads sprites by path, either through an awaited request or at once on the calling thread.
 */
#include "data/utils/LoadUtils.h"

#include "data/awaiters/ResourceRequestAwaiter.h"
#include "engine/resources/ResourceDatabase.h"

namespace Korvalin::Lumetria::Game::Utils {

// The path is taken by value so that the coroutine has its own copy, whatever becomes of the
// caller's text.
Engine::Async<std::shared_ptr<const Engine::Sprite>> LoadUtils::loadSpriteFromDatabaseAsync(std::string path) {
    auto request = Engine::ResourceDatabase::loadAsync<Engine::Sprite>(path);
    co_return co_await Awaiters::ResourceRequestExtensions::getAwaiter(request);
}

std::shared_ptr<const Engine::Sprite> LoadUtils::loadSpriteFromDatabase(std::string_view path) {
    return Engine::ResourceDatabase::loadSprite(path);
}

} // namespace Korvalin::Lumetria::Game::Utils

#pragma once

#include "engine/core/Async.h"
#include "engine/resources/Sprite.h"

#include <memory>
#include <string>
#include <string_view>

namespace Korvalin::Lumetria::Game::Utils {

// Pictures from the resource database for the screens that show them (the background packs).
// A missing resource, or one that is not a picture, gives none: a picture is never a reason to
// stop the game.
class LoadUtils {
public:
    LoadUtils() = delete;

    // Read on a worker thread; the task completes on the main thread in a later frame.
    static Engine::Async<std::shared_ptr<const Engine::Sprite>> loadSpriteFromDatabaseAsync(std::string path);
    // Read on the calling thread.
    static std::shared_ptr<const Engine::Sprite> loadSpriteFromDatabase(std::string_view path);
};

} // namespace Korvalin::Lumetria::Game::Utils

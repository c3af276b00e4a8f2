#pragma once

#include "engine/core/Async.h"

#include <string>

namespace Korvalin::Lumetria::Game::Utils::LanguageChangeUtils {

// After the player picked another language, the model's level and daily word become the new
// language's: the server's player data, or this device's saved progress when the server gives
// none. Failures are logged under caller; the scene that asked reloads in any case.
Engine::Async<void> takeNewLanguageProgressAsync(std::string caller);

} // namespace Korvalin::Lumetria::Game::Utils::LanguageChangeUtils

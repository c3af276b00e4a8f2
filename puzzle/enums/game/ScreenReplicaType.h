#pragma once

#include <cstdint>

namespace Korvalin::Lumetria::Game::Enums::Game {

// What a ribbon across the screen said: praise, or a hidden word found.
enum class ScreenReplicaType : std::uint8_t { exclamation = 0, additionalWords = 1 };

} // namespace Korvalin::Lumetria::Game::Enums::Game

#pragma once

#include <cstdint>

namespace Korvalin::Lumetria::Game::Enums::Backgrounds {

// A level number of the current background's block against the player's highest level:
// below it, the level itself, or beyond it.
enum class LevelStatus : std::uint8_t { completed = 0, active = 1, notAvailable = 2 };

} // namespace Korvalin::Lumetria::Game::Enums::Backgrounds

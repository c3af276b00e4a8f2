#pragma once

#include <cstdint>

namespace Korvalin::Lumetria::Game::Enums::Backgrounds {

// Where a background pack stands for the player on the backgrounds screen.
enum class PackStatus : std::uint8_t { completed = 0, active = 1, notAvailable = 2 };

} // namespace Korvalin::Lumetria::Game::Enums::Backgrounds

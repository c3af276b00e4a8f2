#pragma once

#include <cstdint>

namespace Korvalin::Lumetria::Game::Enums::Game {

// A grid cell is closed until its opening begins, then opened for good.
enum class CrosswordCellState : std::uint8_t { closed = 0, opened = 1 };

} // namespace Korvalin::Lumetria::Game::Enums::Game

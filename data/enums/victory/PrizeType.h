#pragma once

#include <cstdint>

namespace Korvalin::Lumetria::Game::Enums::Victory {

// A prize shown on the victory screen.
enum class PrizeType : std::uint8_t { experience = 0, coins = 1, stars = 2, crosswordWordLetter = 3, additionalWords = 4 };

} // namespace Korvalin::Lumetria::Game::Enums::Victory

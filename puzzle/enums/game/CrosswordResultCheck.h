#pragma once

#include <cstdint>

namespace Korvalin::Lumetria::Game::Enums::Game {

// The grid's answer for a composed word: one of its words still closed, one already open,
// or not a word of this crossword.
enum class CrosswordResultCheck : std::uint8_t { notOpened = 0, opened = 1, notFound = 2 };

} // namespace Korvalin::Lumetria::Game::Enums::Game

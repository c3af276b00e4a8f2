#pragma once

#include <cstdint>

namespace Korvalin::Lumetria::Game::Enums::Game {

// The grid's answer for a composed word.
enum class CrosswordResultCheck : std::uint8_t { notOpened = 0, opened = 1, notFound = 2 };

} // namespace Korvalin::Lumetria::Game::Enums::Game

#pragma once

#include <cstdint>

namespace Korvalin::Lumetria::Game::Enums::Game {

// How the ring's current word is being composed: not at all, by taps (finished with OK or
// Cancel) or by one drag (finished by the release).
enum class LetterSelectionMode : std::uint8_t { none = 0, click = 1, move = 2 };

} // namespace Korvalin::Lumetria::Game::Enums::Game

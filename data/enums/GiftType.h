#pragma once

#include <cstdint>

namespace Korvalin::Lumetria::Game::Enums {

// Kinds of prize the gift screen shows; the gift screen orders prizes by this value.
enum class GiftType : std::uint8_t {
    coins = 0,
    dailyWordLetter = 1,
    lightHint = 2,
    hammerHint = 3,
    zipperHint = 4,
    experience = 5,
};

} // namespace Korvalin::Lumetria::Game::Enums

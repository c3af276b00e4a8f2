#pragma once

#include "data/enums/GiftType.h"

namespace Korvalin::Lumetria::Game::Types {

// One prize shown on the gift screen: its kind and how many.
struct GiftDesc {
    Enums::GiftType type = Enums::GiftType::coins;
    int count = 0;

    constexpr GiftDesc() = default;
    constexpr GiftDesc(Enums::GiftType type_, int count_) : type(type_), count(count_) {}
    constexpr bool operator==(const GiftDesc&) const = default;
};

} // namespace Korvalin::Lumetria::Game::Types

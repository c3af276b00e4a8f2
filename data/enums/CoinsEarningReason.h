#pragma once

#include <cstdint>
#include <string_view>

namespace Korvalin::Lumetria::Game::Enums {

// Why coins were earned; the names are the texts the product analytics send.
enum class CoinsEarningReason : std::uint8_t { level = 0, hidden = 1, daily = 2, bg = 3, chest = 4, tournament = 5 };

constexpr std::string_view toString(CoinsEarningReason reason) {
    switch (reason) {
    case CoinsEarningReason::level: return "level";
    case CoinsEarningReason::hidden: return "hidden";
    case CoinsEarningReason::daily: return "daily";
    case CoinsEarningReason::bg: return "bg";
    case CoinsEarningReason::chest: return "chest";
    case CoinsEarningReason::tournament: return "tournament";
    }
    return "";
}

} // namespace Korvalin::Lumetria::Game::Enums

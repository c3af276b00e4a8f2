#pragma once

#include <cstdint>
#include <string_view>

namespace Korvalin::Lumetria::Game::Enums {

// Why coins were spent; the names are the texts the product analytics send.
enum class CoinsSpendingReason : std::uint8_t {
    hint1 = 0,
    hint2 = 1,
    hint3 = 2,
    crosshint = 3,
    hiddenhint = 4,
    hiddenbought = 5
};

constexpr std::string_view toString(CoinsSpendingReason reason) {
    switch (reason) {
    case CoinsSpendingReason::hint1: return "hint1";
    case CoinsSpendingReason::hint2: return "hint2";
    case CoinsSpendingReason::hint3: return "hint3";
    case CoinsSpendingReason::crosshint: return "crosshint";
    case CoinsSpendingReason::hiddenhint: return "hiddenhint";
    case CoinsSpendingReason::hiddenbought: return "hiddenbought";
    }
    return "";
}

} // namespace Korvalin::Lumetria::Game::Enums

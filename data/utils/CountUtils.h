#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Korvalin::Lumetria::Game::Utils {

// The arithmetic of the player's counters (coins, experience, stars, hints, scores): a sum
// beyond an int's range stops at its limit instead of wrapping round.
class CountUtils {
public:
    CountUtils() = delete;

    static constexpr int add(int value, int n) {
        const std::int64_t sum = static_cast<std::int64_t>(value) + n;
        return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    static constexpr int sub(int value, int n) {
        const std::int64_t difference = static_cast<std::int64_t>(value) - n;
        return static_cast<int>(
            std::clamp<std::int64_t>(difference, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
};

} // namespace Korvalin::Lumetria::Game::Utils

/*
 * Hands out random integers from one of two places: a callback installed through setSource, asked
 * first whenever there is one, or a shared Mersenne Twister. Both live in function-local statics
 * built on first use, so while a callback answers the draws the generator is neither seeded nor
 * advanced.
 */
#include "common/Random.h"

#include "engine/core/Settings.h"

#include <chrono>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>

namespace Korvalin::Common {
namespace {

std::mt19937& generator() {
    static std::mt19937 instance = [] {
        // Read once, at the first draw that reaches the generator; a seed set later changes
        // nothing.
        const auto& seed = Engine::Settings::get().randomSeed;
        if (seed) return std::mt19937(*seed ^ 0x5EEDC0DEu);
        auto ticks = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::steady_clock::now().time_since_epoch())
                         .count();
        return std::mt19937(static_cast<std::uint32_t>(ticks));
    }();
    return instance;
}

Random::Source& source() {
    static Random::Source instance;
    return instance;
}

} // namespace

int Random::getInt(int min, int max) {
    if (min > max) {
        throw std::out_of_range("Korvalin.Common.Random.getInt(): min " + std::to_string(min) + " is greater than max " +
                                std::to_string(max));
    }
    if (min == max) return min;
    if (auto& scripted = source()) {
        int value = scripted(min, max);
        if (value < min || value >= max) {
            throw std::logic_error("Korvalin.Common.Random: a scripted draw of " + std::to_string(value) +
                                   " is outside [" + std::to_string(min) + ", " + std::to_string(max) + ")");
        }
        return value;
    }
    // Both bounds of this distribution are inclusive, hence max - 1. The checks above leave min <
    // max, so the range holds at least one value.
    return std::uniform_int_distribution<int>(min, max - 1)(generator());
}

Random::Source Random::setSource(Source replacement) { return std::exchange(source(), std::move(replacement)); }

} // namespace Korvalin::Common

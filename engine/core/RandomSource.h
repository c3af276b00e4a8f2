#pragma once

#include <cstdint>
#include <random>

namespace Engine {

// The platform's random generator (opponents, a few picks), seedable so runs can repeat.
class RandomSource {
public:
    // An integer in [min, max); min when the range is empty.
    static int range(int min, int max);
    // A float in [min, max].
    static float range(float min, float max);
    static float value();
    static void seed(std::uint32_t seed);

private:
    static std::mt19937& engine();
};

} // namespace Engine

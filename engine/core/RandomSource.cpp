/*
 * Draws integers and floats from one shared generator, so a seed restarts the sequence for all
 * callers at once.
 */
#include "engine/core/RandomSource.h"

namespace Engine {

std::mt19937& RandomSource::engine() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

int RandomSource::range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both its ends, hence max - 1: range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(engine());
}

float RandomSource::range(float min, float max) {
    if (max <= min) return min;
    float t = std::uniform_real_distribution<float>(0.0f, 1.0f)(engine());
    return min + (max - min) * t;
}

float RandomSource::value() { return range(0.0f, 1.0f); }

void RandomSource::seed(std::uint32_t seed) { engine().seed(seed); }

} // namespace Engine

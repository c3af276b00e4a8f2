#pragma once

#include <functional>

namespace Korvalin::Common {

// The one generator behind the shuffles (letter ring, hints, next level). Seeded once from
// the millisecond clock, or from Settings::randomSeed when a run asks to repeat. Main thread
// only. Tests replace the draws through setSource.
class Random {
public:
    // Answers a draw in [min, max) for max > min.
    using Source = std::function<int(int min, int max)>;

    // Uniform in [min, max); min when min == max (no draw). min > max throws std::out_of_range.
    static int getInt(int min, int max);

    // Replaces where draws come from (an empty source restores the generator); returns the
    // previous source. A source answer outside [min, max) throws std::logic_error.
    static Source setSource(Source source);
};

} // namespace Korvalin::Common

#pragma once

#include "common/Random.h"

#include <cstddef>
#include <span>
#include <utility>

namespace Korvalin::Common::Extensions {

// The shuffle over fixed-size sequences (std::array, C arrays, spans of a vector), the order
// in which the grid tries closed letters for a hint.
struct ArrayExtensions {
    // The same swap-with-any-position loop as ListExtensions::shuffle: n draws from [0, n).
    template <typename T, std::size_t Extent>
    static void shuffle(std::span<T, Extent> self) {
        const int n = static_cast<int>(self.size());
        for (int i = 0; i < n; ++i) {
            int j = Random::getInt(0, n);
            if (j != i) std::swap(self[static_cast<std::size_t>(i)], self[static_cast<std::size_t>(j)]);
        }
    }
    template <typename Container>
    static void shuffle(Container& self) {
        shuffle(std::span(self));
    }
};

} // namespace Korvalin::Common::Extensions

#pragma once

#include "common/Random.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace Korvalin::Common::Extensions {

// Shuffles and index lists over vectors: the zipper hint's flights, the next level, the ring.
struct ListExtensions {
    // 0, 1, ..., count - 1; the elements are not looked at.
    template <typename T>
    static std::vector<int> indicesToArray(const std::vector<T>& self) {
        std::vector<int> indices(self.size());
        for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<int>(i);
        return indices;
    }

    // For every position i in order, swap with a position drawn from the whole range [0, n).
    // This is not Fisher-Yates and its permutations are not equally likely; it is kept because
    // which permutations come out of a given sequence of draws is part of the game.
    template <typename T>
    static void shuffle(std::vector<T>& self) {
        const int n = static_cast<int>(self.size());
        for (int i = 0; i < n; ++i) {
            int j = Random::getInt(0, n);
            if (j != i) std::swap(self[static_cast<std::size_t>(i)], self[static_cast<std::size_t>(j)]);
        }
    }
};

} // namespace Korvalin::Common::Extensions

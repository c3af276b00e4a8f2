/*
 * Checks that shuffling fixed-size arrays, both std::array and plain ones, makes the same swaps as
 * the list shuffle, with scripted draws that make the result exact.
 */
#include "common/extensions/ArrayExtensions.h"

#include "tests/support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using Korvalin::Common::Extensions::ArrayExtensions;
using TestSupport::ScriptedRandom;

TEST(ArrayExtensions, ShuffleMatchesTheListShuffle) {
    {
        // Swapping position i with the draw of 2 each time turns 0 1 2 into 2 1 0, then 2 0 1, and
        // the last swap is of position 2 with itself.
        ScriptedRandom script({2, 2, 2});
        std::array<int, 3> order{0, 1, 2};
        ArrayExtensions::shuffle(order);
        EXPECT_EQ(order, (std::array<int, 3>{2, 0, 1}));
        EXPECT_EQ(script.draws(), (std::vector<ScriptedRandom::Draw>{{0, 3}, {0, 3}, {0, 3}}));
    }
    {
        ScriptedRandom script({3, 0, 1, 2});
        int raw[4] = {10, 11, 12, 13};
        ArrayExtensions::shuffle(raw);
        // i=0 <-> 3: 13 11 12 10; i=1 <-> 0: 11 13 12 10; i=2 <-> 1: 11 12 13 10; i=3 <-> 2: 11 12 10 13.
        EXPECT_EQ(std::vector<int>(raw, raw + 4), (std::vector<int>{11, 12, 10, 13}));
    }
}

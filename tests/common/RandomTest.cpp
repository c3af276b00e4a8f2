/*
 * Checks the range rules of Random::getInt, first with its ordinary source and then with a
 * scripted one that supplies chosen values and records the ranges asked for. The script takes
 * effect while its object lives, so the blocks around it matter.
 */
#include "common/Random.h"

#include "tests/support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

using Korvalin::Common::Random;

TEST(Random, DrawsStayInTheHalfOpenRange) {
    // Equal bounds are allowed and return that bound, although the upper bound is otherwise left
    // out.
    EXPECT_EQ(Random::getInt(3, 3), 3);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        EXPECT_EQ(Random::getInt(0, 1), 0);
        int value = Random::getInt(-2, 3);
        EXPECT_GE(value, -2);
        EXPECT_LT(value, 3);
        seen.insert(value);
    }
    // The range from -2 up to but not including 3 holds -2, -1, 0, 1 and 2. With 400 draws,
    // missing one of them is practically impossible for an even source.
    EXPECT_EQ(seen.size(), 5u) << "every value of a small range comes up";
    EXPECT_THROW(Random::getInt(4, 3), std::out_of_range);
}

TEST(Random, ScriptedSourceAnswersUntilRemoved) {
    {
        TestSupport::ScriptedRandom script({2, 0});
        EXPECT_EQ(Random::getInt(0, 5), 2);
        EXPECT_EQ(Random::getInt(3, 3), 3) << "an empty range makes no draw";
        EXPECT_EQ(Random::getInt(0, 2), 0);
        // Only two ranges are recorded for three calls, because the call with 3, 3 used up no
        // scripted value.
        EXPECT_EQ(script.draws(), (std::vector<TestSupport::ScriptedRandom::Draw>{{0, 5}, {0, 2}}));
    }
    {
        TestSupport::ScriptedRandom script({7});
        EXPECT_THROW(Random::getInt(0, 3), std::logic_error) << "a scripted draw outside the range is refused";
    }
    // Both scripts are gone here, so a value must come from the ordinary source again; the last
    // script had no value that fits this range.
    int value = Random::getInt(10, 12);
    EXPECT_TRUE(value == 10 || value == 11);
}

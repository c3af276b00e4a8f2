/*
 * Checks the list shuffle and the index helper. The shuffle goes through the positions in order
 * and swaps each with a position drawn from the whole list, so scripted draws fix both the result
 * and the ranges it must ask for.
 */
#include "common/extensions/ListExtensions.h"

#include "engine/core/Math.h"
#include "tests/support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Korvalin::Common::Extensions::ListExtensions;
using TestSupport::ScriptedRandom;

TEST(ListExtensions, ShuffleSwapsEachPositionWithADrawOverTheWholeRange) {
    struct Case {
        const char* name;
        std::vector<std::string> list;
        std::vector<int> draws;
        std::vector<std::string> result;
    };
    // In the case with draws 0, 1, 0 the first two positions swap with themselves and the third
    // swaps with the first, so a b c becomes c b a. A loop that stopped before the last position
    // would leave it unchanged.
    const Case cases[] = {
        {"empty: no draw", {}, {}, {}},
        {"one element: one draw of 0", {"a"}, {0}, {"a"}},
        {"two: swap on 1, swap back on 0", {"a", "b"}, {1, 0}, {"a", "b"}},
        {"two: swap on the first draw only", {"a", "b"}, {1, 1}, {"b", "a"}},
        {"two: draws equal to i change nothing", {"a", "b"}, {0, 1}, {"a", "b"}},
        // Fisher-Yates would draw from shrinking ranges; this draws from [0, 3) every time.
        {"three: the last position draws too", {"a", "b", "c"}, {2, 2, 2}, {"c", "a", "b"}},
        {"three: the last position swaps", {"a", "b", "c"}, {0, 1, 0}, {"c", "b", "a"}},
    };
    for (const auto& c : cases) {
        ScriptedRandom script(c.draws);
        std::vector<std::string> list = c.list;
        ListExtensions::shuffle(list);
        EXPECT_EQ(list, c.result) << c.name;
        // A value left over would mean that a position was skipped.
        EXPECT_EQ(script.left(), 0u) << c.name << ": exactly one draw per position";
        for (const auto& draw : script.draws()) {
            // The upper bound must be the full size at every position, not the number of positions
            // still to go.
            EXPECT_EQ(draw, (ScriptedRandom::Draw{0, static_cast<int>(c.list.size())})) << c.name;
        }
    }
}

TEST(ListExtensions, ShuffleWorksOnRingPositions) {
    // The first draw swaps the pair and the second swaps the last position with itself. Both
    // values are needed, since the last position draws too.
    ScriptedRandom script({1, 1});
    std::vector<Engine::Vector2> positions{{0.0f, 1.0f}, {2.0f, 3.0f}};
    ListExtensions::shuffle(positions);
    EXPECT_EQ(positions[0], Engine::Vector2(2.0f, 3.0f));
}

TEST(ListExtensions, IndicesToArray) {
    EXPECT_TRUE(ListExtensions::indicesToArray(std::vector<int>{}).empty());
    // The result depends only on the length of the list, not on its elements or their type.
    EXPECT_EQ(ListExtensions::indicesToArray(std::vector<std::string>{"x", "y", "z"}), (std::vector<int>{0, 1, 2}));
}

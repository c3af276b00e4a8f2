/*
 * Checks Point2I's text form, its equality by both coordinates in order, and its hash.
 */
#include "common/Point2I.h"

#include <gtest/gtest.h>

#include <unordered_set>

using Korvalin::Common::Point2I;

TEST(Point2I, TextEqualityAndHash) {
    EXPECT_EQ(Point2I(0, 0).toString(), "(0,0)");
    EXPECT_EQ(Point2I(3, -1).toString(), "(3,-1)");
    // Both expected hashes equal x ^ y: 5 ^ 5 is 0 and 6 ^ 3 is 5.
    EXPECT_EQ(Point2I(5, 5).getHashCode(), 0);
    EXPECT_EQ(Point2I(6, 3).getHashCode(), 5);
    EXPECT_EQ(Point2I(2, 7), Point2I(2, 7));
    EXPECT_NE(Point2I(2, 7), Point2I(7, 2));
    // The mirrored cells 1,2 and 2,1 must both stay, even if their hashes collide; only the
    // repeated 1,2 is dropped.
    std::unordered_set<Point2I> cells{{1, 2}, {2, 1}, {1, 2}};
    EXPECT_EQ(cells.size(), 2u);
}

/*
 * Checks Size2I's text form, its equality with width and height kept apart, and the zero hash of a
 * square size.
 */
#include "common/Size2I.h"

#include <gtest/gtest.h>

using Korvalin::Common::Size2I;

TEST(Size2I, TextEqualityAndHash) {
    EXPECT_EQ(Size2I(12, 1).toString(), "12x1");
    EXPECT_EQ(Size2I(7, 5).toString(), "7x5");
    EXPECT_EQ(Size2I(4, 4).getHashCode(), 0);
    EXPECT_EQ(Size2I(7, 5), Size2I(7, 5));
    EXPECT_NE(Size2I(7, 5), Size2I(5, 7));
}

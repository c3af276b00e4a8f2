/*
 * Checks the visibility measurement of an item against a viewing area, with the item inside,
 * across each edge and outside, and the text that describes a result.
 */
#include "data/Test.h"

#include <gtest/gtest.h>

namespace Game = Korvalin::Lumetria::Game;

TEST(VisibilityAid, MeasuresFullPartialAndHiddenItems) {
    struct Case {
        float itemCenter;
        bool partial;
        bool full;
        float share;
    } cases[] = {
        {500.0f, true, true, 1.0f},    // well inside an area from 0 to 1000
        {1000.0f, true, false, 0.5f},  // half above the top
        {0.0f, true, false, 0.5f},     // half below the bottom
        {1200.0f, false, false, 0.0f}, // out of sight
    };
    for (const auto& c : cases) {
        // The area spans 0 to 1000 and the item is 100 high: centred on 1000 it spans 950 to 1050,
        // so 50 of 100 are visible and the share is 0.5.
        auto v = Game::Test::measure(500.0f, 1000.0f, c.itemCenter, 100.0f);
        EXPECT_EQ(v.isPartialVisible, c.partial) << c.itemCenter;
        EXPECT_EQ(v.isFullVisible, c.full) << c.itemCenter;
        EXPECT_FLOAT_EQ(v.itemVisibilityHeightPercent, c.share) << c.itemCenter;
    }
    EXPECT_EQ(Game::Test::describe(Game::Test::measure(500.0f, 1000.0f, 500.0f, 100.0f)),
              "Info: isPartialVisible=True, isFullVisible=True, itemVisibilityHeightPercent=1, areaCenter=500, "
              "areaHeight=1000, areaTop=1000, areaBottom=0, itemCenter=500, itemHeight=100, itemTop=550, itemBottom=450");
}

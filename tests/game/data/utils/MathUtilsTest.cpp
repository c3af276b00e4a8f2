#include "data/utils/MathUtils.h"

#include "support/SettingsOverride.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

using Korvalin::Lumetria::Game::Utils::MathUtils;

namespace {

TEST(MathUtils, DivideAndRoundUpAddsOneForARemainder) {
    struct Case {
        int a, b, result;
    };
    const Case cases[] = {{7, 2, 4}, {8, 2, 4}, {0, 5, 0}, {1, 5, 1}, {INT_MAX, 2, 1073741824},
                          // Truncation toward zero, then one more: not the ceiling for negatives.
                          {-7, 2, -2}, {-8, 2, -4}, {7, -2, -2}};
    for (const Case& c : cases)
        EXPECT_EQ(MathUtils::divideAndRoundUp(c.a, c.b), c.result) << c.a << " / " << c.b;
}

TEST(MathUtils, DivideAndRoundUpRefusesWhatHasNoIntQuotient) {
    EXPECT_THROW(MathUtils::divideAndRoundUp(3, 0), std::invalid_argument);
    EXPECT_THROW(MathUtils::divideAndRoundUp(INT_MIN, -1), std::overflow_error);
}

TEST(MathUtils, ReferenceUnitsBecomeScreenPixels) {
    TestSupport::SettingsOverride settings([](Engine::Settings& s) {
        s.screenWidth = 720;
        // Taller than the reference screen: 1.5 units a pixel across, and the reference height
        // is the whole screen's.
        s.screenHeight = 1560;
    });
    EXPECT_FLOAT_EQ(MathUtils::localXToScreen(300.0f), 200.0f);
    EXPECT_FLOAT_EQ(MathUtils::localYToScreen(1920.0f), 1560.0f);
    Engine::Vector2 pos = MathUtils::localPosToScreen({-540.0f, 960.0f});
    EXPECT_FLOAT_EQ(pos.x, -360.0f);
    EXPECT_FLOAT_EQ(pos.y, 780.0f);
}

} // namespace

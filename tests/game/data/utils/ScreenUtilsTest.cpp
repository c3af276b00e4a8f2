#include "data/utils/ScreenUtils.h"

#include "support/SettingsOverride.h"

#include <gtest/gtest.h>

using Korvalin::Lumetria::Game::Utils::ScreenUtils;

namespace {

TestSupport::SettingsOverride screen(int width, int height) {
    return TestSupport::SettingsOverride([=](Engine::Settings& s) {
        s.screenWidth = width;
        s.screenHeight = height;
    });
}

TEST(ScreenUtils, TallScreenKeepsTheReferenceWidthAndGrowsInHeight) {
    auto settings = screen(1080, 2340);
    Engine::Vector2 factor = ScreenUtils::getScreenFactor();
    EXPECT_FLOAT_EQ(factor.x, 1.0f);
    EXPECT_FLOAT_EQ(factor.y, 0.8205128f);
    EXPECT_EQ(ScreenUtils::getSizeInReferenceSpace(), Engine::Vector2Int(1080, 2340));
}

TEST(ScreenUtils, SmallerScreenOfReferenceProportionsMapsToTheReference) {
    auto settings = screen(720, 1280);
    Engine::Vector2 factor = ScreenUtils::getScreenFactor();
    EXPECT_FLOAT_EQ(factor.x, 1.5f);
    EXPECT_FLOAT_EQ(factor.y, 1.5f);
    EXPECT_EQ(ScreenUtils::getSizeInReferenceSpace(), Engine::Vector2Int(1080, 1920));
}

TEST(ScreenUtils, SizeInReferenceSpaceHasNoRoundingExcess) {
    // Scaled in single precision, this screen came out as 1081 x 1921.
    auto settings = screen(1071, 1904);
    EXPECT_EQ(ScreenUtils::getSizeInReferenceSpace(), Engine::Vector2Int(1080, 1920));
}

TEST(ScreenUtils, SizeInReferenceSpaceRoundsAPartialUnitUp) {
    auto settings = screen(1170, 2532); // 2337.23 reference units high
    EXPECT_EQ(ScreenUtils::getSizeInReferenceSpace(), Engine::Vector2Int(1080, 2338));
}

} // namespace

/*
 * Checks how screen pixels map to a reference screen of 1080 by 1920. A screen taller than the
 * reference keeps its width of 1080 and gets a greater height, while a wider one is scaled by its
 * height alone. The factors are reference units per pixel.
 */
#include "data/utils/ScreenUtils.h"

#include "support/SettingsOverride.h"

#include <gtest/gtest.h>

using Korvalin::Lumetria::Game::Utils::ScreenUtils;

namespace {

TestSupport::SettingsOverride screen(int width, int height) {
    // The sizes are captured by value, so the lambda does not depend on parameters that end with
    // this function.
    return TestSupport::SettingsOverride([=](Engine::Settings& s) {
        s.screenWidth = width;
        s.screenHeight = height;
    });
}

TEST(ScreenUtils, TallScreenKeepsTheReferenceWidthAndGrowsTheHeight) {
    auto settings = screen(1080, 2340);
    Engine::Vector2 factor = ScreenUtils::getScreenFactor();
    EXPECT_FLOAT_EQ(factor.x, 1.0f);
    // This is 1920 / 2340: the factor maps the full height to 1920, although the size in reference
    // space is 2340.
    EXPECT_FLOAT_EQ(factor.y, 0.8205128f);
    EXPECT_EQ(ScreenUtils::getSizeInReferenceSpace(), Engine::Vector2Int(1080, 2340));
}

TEST(ScreenUtils, WideScreenScalesTheLayoutByItsHeight) {
    auto settings = screen(1920, 1080);
    Engine::Vector2 factor = ScreenUtils::getScreenFactor();
    EXPECT_FLOAT_EQ(factor.x, 1920.0f / 1080.0f);
    EXPECT_FLOAT_EQ(factor.y, 1920.0f / 1080.0f);
    // The width would span about 3413 units at this factor, but the size stays that of the
    // reference screen.
    EXPECT_EQ(ScreenUtils::getSizeInReferenceSpace(), Engine::Vector2Int(1080, 1920));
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
    // 1904 x 1080 / 1071 is exactly 1920, so the slightest excess before rounding up would add a
    // whole unit.
    EXPECT_EQ(ScreenUtils::getSizeInReferenceSpace(), Engine::Vector2Int(1080, 1920));
}

TEST(ScreenUtils, TallerScreenOfOtherProportionsIsAsHighAsItsHeightAtTheReferenceWidth) {
    auto settings = screen(1170, 2532);
    // 2532 x 1080 / 1170 = 2337.2, rounded up.
    EXPECT_EQ(ScreenUtils::getSizeInReferenceSpace(), Engine::Vector2Int(1080, 2338));
    EXPECT_FLOAT_EQ(ScreenUtils::getScreenFactor().x, 1080.0f / 1170.0f);
    EXPECT_FLOAT_EQ(ScreenUtils::getScreenFactor().y, 1920.0f / 2532.0f);
}

TEST(ScreenUtils, TheGameLaysItsCanvasesOutOnTheReferenceScreen) {
    Engine::Settings settings;
    ScreenUtils::applyLayout(settings);
    EXPECT_FLOAT_EQ(settings.layoutWidth, 1080.0f);
    EXPECT_FLOAT_EQ(settings.layoutMinHeight, 1920.0f);
}

} // namespace

/*
 * Checks the shared style constants: sprites that must load with pixels, font files that must be
 * on disk, and text sizes with their lower limits. The sprite check runs once per path, so a
 * missing image fails under its own name. The size tests rely on the roles rising in order from
 * body through caption and title to display.
 */
#include "ui/Style.h"

#include "engine/resources/ResourceDatabase.h"
#include "engine/resources/Sprite.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

using Korvalin::Lumetria::Game::UI::Style;

class StyleSprite : public testing::TestWithParam<const char*> {};

TEST_P(StyleSprite, IsShippedWithPixels) {
    auto sprite = Engine::ResourceDatabase::loadSprite(GetParam());
    // An assertion rather than an expectation, since a null sprite must not reach the calls below.
    ASSERT_TRUE(sprite) << GetParam();
    EXPECT_FALSE(sprite->getBytes().empty()) << GetParam();
    EXPECT_GT(sprite->getWidth(), 0) << GetParam();
    EXPECT_GT(sprite->getHeight(), 0) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Sprites, StyleSprite,
                         testing::Values(Style::ringPlateSprite, Style::letterCircleSprite, Style::roundButtonSprite,
                                         Style::panelSprite, Style::pillSprite, Style::backIcon, Style::settingsIcon,
                                         Style::shuffleIcon, Style::cancelIcon, Style::okIcon, Style::coinIcon,
                                         Style::addCoinsIcon, Style::dictionaryIcon, Style::starIcon,
                                         Style::advertisementIcon, Style::lightHintIcon, Style::rewardedLightHintIcon,
                                         Style::hammerHintIcon, Style::zipperHintIcon, Style::handSprite),
                         [](const testing::TestParamInfo<const char*>& testCase) {
                             // "Sprites/Game/RingPlate" is GameRingPlate.
                             std::string name;
                             // Starts after the first slash, which drops the leading folder; later
                             // folders stay in the name and help to keep it unique, as GoogleTest
                             // requires.
                             for (const char* c = testCase.param + std::string_view(testCase.param).find('/') + 1; *c; ++c) {
                                 // Test names can't hold slashes, so other characters are left
                                 // out. The cast matters because isalnum is undefined for negative
                                 // char values.
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             }
                             return name;
                         });

TEST(Style, BothFacesAreInstalledByTheDependencies) {
    // scripts/deps installs them; without them DejaVu stands in, with an error in the log.
    for (const char* file : {Style::bodyFontFile, Style::displayFontFile}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
    }
}

TEST(Style, BodyTextIsAtLeastTheReadableMinimum) {
    EXPECT_GE(Style::bodyTextSize, Style::minBodyTextSize);
    EXPECT_GE(Style::captionTextSize, Style::bodyTextSize);
    EXPECT_GE(Style::titleTextSize, Style::captionTextSize);
    // The minimum is 0.022 of a width of 1080, which is 23.76.
    EXPECT_NEAR(Style::minBodyTextSize / 1080.0f, 0.022f, 1e-6f);
    EXPECT_GE(Style::displayTextSize, Style::titleTextSize);
}

TEST(Style, EachRoleShrinksNoFurtherThanItsMinimum) {
    // The lookup is given a size, not a role, so two roles of equal size would get the same
    // minimum. Changing one of these sizes means checking that it still leads to its own minimum.
    EXPECT_EQ(Style::minTextSizeFor(Style::bodyTextSize), Style::minBodyTextSize);
    EXPECT_EQ(Style::minTextSizeFor(Style::captionTextSize), Style::minCaptionTextSize);
    EXPECT_EQ(Style::minTextSizeFor(Style::titleTextSize), Style::minTitleTextSize);
    EXPECT_EQ(Style::minTextSizeFor(Style::displayTextSize), Style::minDisplayTextSize);
    // Every role's minimum is still body text at least, below its own size.
    for (float size : {Style::captionTextSize, Style::titleTextSize, Style::displayTextSize}) {
        // Body text is left out of this loop because its size may equal its minimum, which the
        // strict comparison below would reject.
        EXPECT_GE(Style::minTextSizeFor(size), Style::minBodyTextSize) << size;
        EXPECT_LT(Style::minTextSizeFor(size), size) << size;
    }
}

} // namespace

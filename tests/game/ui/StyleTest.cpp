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
                             for (const char* c = testCase.param + std::string_view(testCase.param).find('/') + 1; *c; ++c) {
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             }
                             return name;
                         });

TEST(Style, TheDisplayFontIsInstalledByTheDependencies) {
    // scripts/deps installs it; without it DejaVu Sans Bold stands in.
    EXPECT_TRUE(std::filesystem::is_regular_file(Style::displayFontFile)) << Style::displayFontFile;
}

TEST(Style, BodyTextIsAtLeastTheReadableMinimum) {
    EXPECT_GE(Style::bodyTextSize, Style::minBodyTextSize);
    EXPECT_GE(Style::captionTextSize, Style::bodyTextSize);
    EXPECT_GE(Style::titleTextSize, Style::captionTextSize);
    EXPECT_NEAR(Style::minBodyTextSize / 1080.0f, 0.022f, 1e-6f);
}

} // namespace

/*
 * Fits a 500 by 300 panel to a share of a 1920-high screen and checks the result after one frame.
 * Each case gives the share, whether a panel that already fits is resized too, and the height to
 * expect. Width and the text's largest font size are checked against that same height, since a
 * resize changes all three.
 */
#include "ui/AutoCalcMaxPercentHeightOnScreen.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/UiScene.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

namespace Game = Korvalin::Lumetria::Game;

struct FitCase {
    const char* what;
    float maxHeightPercent;
    bool isAlwaysCalc;
    float expectedHeight;
};

void PrintTo(const FitCase& c, std::ostream* out) { *out << c.what; }

class AutoCalcMaxPercentHeightOnScreenTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(AutoCalcMaxPercentHeightOnScreenTest, FitsTheRectangleToItsShareOfTheScreenHeight) {
    const auto& c = GetParam();
    TestSupport::UiScene scene(1080, 1920);
    auto& rect = scene.element("Panel", {0, 0}, {500, 300});
    auto text = rect.getObject()->addComponent<Engine::UI::Text>();
    Game::UI::AutoCalcMaxPercentHeightOnScreen::Settings settings;
    settings.uiRectTransform = &rect;
    settings.uiText = text.get();
    settings.maxHeightPercent = c.maxHeightPercent;
    settings.isAlwaysCalc = c.isAlwaysCalc;
    rect.getObject()->addComponent<Game::UI::AutoCalcMaxPercentHeightOnScreen>(settings);
    // Read before the frame runs, so the case that keeps its size has the untouched value to
    // compare with.
    float fontMax = text->getFontSizeMax();
    scene.host().step(0.1f);
    EXPECT_NEAR(rect.getSize().y, c.expectedHeight, 1e-3f);
    EXPECT_NEAR(rect.getSize().x, 500.0f * c.expectedHeight / 300.0f, 1e-3f);
    if (c.expectedHeight != 300.0f) EXPECT_NEAR(text->getFontSizeMax(), c.expectedHeight / 0.72f, 1e-3f);
    else EXPECT_FLOAT_EQ(text->getFontSizeMax(), fontMax);
}

// 0.1 of 1920 is 192, so 300 shrinks; 0.2 is 384, which 300 stays under unless isAlwaysCalc makes
// it grow.
INSTANTIATE_TEST_SUITE_P(Cases, AutoCalcMaxPercentHeightOnScreenTest,
                         ::testing::Values(FitCase{"tooTallShrinks", 0.1f, false, 192.0f}, FitCase{"fitsAndStays", 0.2f, false, 300.0f},
                                           FitCase{"alwaysGrows", 0.2f, true, 384.0f}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

} // namespace

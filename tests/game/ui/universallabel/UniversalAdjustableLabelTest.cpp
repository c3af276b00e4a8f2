/*
 * Checks labels whose text decides a size: an adjustable one that grows its block and the window
 * with it, and a fixed one that fits its text to the block and follows the language. Both are laid
 * out by a step first and measured during the show, so the tests take heights between the two as
 * the baseline.
 */
#include "ui/universallabel/UniversalAdjustableLabel.h"

#include "support/UniversalWindowFixture.h"
#include "ui/Style.h"
#include "ui/universallabel/UniversalLabel.h"

#include <gtest/gtest.h>

namespace {

namespace Scene = TestSupport::UniversalWindowScene;

class UniversalAdjustableLabelTest : public TestSupport::UniversalWindowFixture {};

TEST_F(UniversalAdjustableLabelTest, KeepsItsMinimumForAShortTextAndGrowsTheWindowByWhatItGrowsForALongOne) {
    auto shortLabel = Scene::addAdjustableLabel(*window.content, "Hi");
    auto longLabel = Scene::addAdjustableLabel(*window.content, "One\nTwo\nThree\nFour\nFive\nSix");
    step();
    float min = 0.1f * window.frame->getPseudoWindowHeight();
    // After the layout even the six-line label has its minimum height; the growth belongs to the
    // show. Were this false, laidOut would already contain the growth and the sums below would
    // prove nothing.
    ASSERT_NEAR(longLabel->getBlockHeight(), min, 1e-3f);
    float laidOut = window.frame->getWindowHeight();
    show();
    EXPECT_NEAR(shortLabel->getBlockHeight(), min, 1e-3f);
    float grown = longLabel->getBlockHeight() - min;
    EXPECT_GT(grown, 50.0f);
    // The short label adds nothing, so the window's growth equals the long label's alone.
    EXPECT_NEAR(window.frame->getWindowHeight(), laidOut + grown, 1e-2f);
    // A second show measures the same text the same: nothing grows twice.
    hide();
    show();
    EXPECT_NEAR(longLabel->getBlockHeight() - min, grown, 1e-2f);
    EXPECT_NEAR(window.frame->getWindowHeight(), laidOut + grown, 1e-2f);
}

TEST_F(UniversalAdjustableLabelTest, AFixedLabelFollowsTheLanguage) {
    auto& block = Scene::blockRect(*window.content, "Title");
    auto& textRect = Scene::rect("Text", block.getObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Korvalin::Lumetria::Game::UI::UniversalLabel::UniversalLabel::Parts parts;
    parts.uiText = &Scene::text(textRect, Scene::textColor);
    parts.isLocalization = true;
    parts.localizationID = "tournament.timeIsOver";
    // The component is added by hand, after its text and localization key are in parts, because
    // the label reads its setup from there.
    auto label = block.getObject()->addComponent<Korvalin::Lumetria::Game::UI::UniversalLabel::UniversalLabel>(
        parts, Korvalin::Lumetria::Game::UI::UniversalWindow::UniversalWindowBlock::Settings{});
    step();
    show();
    EXPECT_EQ(parts.uiText->getText(), "Time is up");
    // One line fills the block.
    EXPECT_NEAR(parts.uiText->getFontSizeMax(), Korvalin::Lumetria::Game::UI::Style::lineFillSize(label->getBlockHeight()), 1e-3f);
    changeLanguage("ru");
    // Nothing is called on the label after the language change, so the new text has to come from
    // the label's own reaction to it.
    EXPECT_EQ(parts.uiText->getText(), "Время вышло");
}

} // namespace

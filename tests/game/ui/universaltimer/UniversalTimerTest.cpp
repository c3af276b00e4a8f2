/*
 * Checks a countdown block: the digits and the text that replaces them at zero, the sizes of
 * caption and pill, and the language callbacks it registers. Each test adds the timer, steps for
 * the layout and shows the window; setTime then drives the text directly, with a further step
 * where sizes are compared. Time is set by hand, so no test waits for a countdown.
 */
#include "ui/universaltimer/UniversalTimer.h"

#include "engine/ui/Text.h"
#include "ui/Style.h"
#include "support/UniversalWindowFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

namespace Scene = TestSupport::UniversalWindowScene;
using Timer = Korvalin::Lumetria::Game::UI::UniversalTimer::UniversalTimer;

class UniversalTimerTest : public TestSupport::UniversalWindowFixture {};

TEST_F(UniversalTimerTest, ShowsHoursMinutesAndSecondsOrTheTimeIsOverTextInTheCurrentLanguage) {
    auto t = Scene::addTimer(*window.content, true, "tournament.timeIsOver");
    step();
    show();
    struct Case {
        int seconds;
        const char* shown;
    };
    // 3661 is 3600 + 60 + 1, hence 01:01:01. 360000 seconds are exactly 100 hours: the hours
    // neither wrap into days nor stop at two digits. Zero and negative times both give the ended
    // text.
    for (const Case& c : {Case{3661, "01:01:01"}, Case{59, "00:00:59"}, Case{360000, "100:00:00"}, Case{0, "Time is up"},
                          Case{-5, "Time is up"}}) {
        t.timer->setTime(c.seconds);
        EXPECT_EQ(t.digits->getText(), c.shown) << c.seconds;
    }
    // The last case set -5, so a negative time is kept as 0.
    EXPECT_EQ(t.timer->getRemainingTime(), 0);
    changeLanguage("ru");
    // No setTime follows the language change: the ended text and the caption are translated again
    // by themselves.
    EXPECT_EQ(t.digits->getText(), "Время вышло");
    EXPECT_EQ(t.caption->getText(), "Время вышло");
}

TEST_F(UniversalTimerTest, SizesCaptionAndPillFromThePseudoHeight) {
    auto t = Scene::addTimer(*window.content, false);
    step();
    show();
    t.timer->setTime(3661);
    step();
    float p = window.frame->getPseudoWindowHeight();
    EXPECT_EQ(t.caption->getText(), "Ends in");
    EXPECT_NEAR(t.caption->rectTransform()->getSize().y, p * Timer::captionHeightShare, 1e-3f);
    // A caption of the type scale, not a label's smallest size.
    EXPECT_GE(t.caption->getFontSize(), Korvalin::Lumetria::Game::UI::Style::minCaptionTextSize);
    // The digits' pill is no narrower than its picture's proportions (240 x 64) and holds them whole.
    EXPECT_NEAR(t.background->getSize().y, p * Timer::timerHeightShare, 1e-3f);
    // The width is at least 240 / 64 = 3.75 times the height, less a small tolerance.
    EXPECT_GE(t.background->getSize().x, p * Timer::timerHeightShare / 64.0f * 240.0f - 1e-2f);
    // An infinite width asks for the digits' natural length without wrapping, which must fit the
    // rectangle they have.
    EXPECT_LE(t.digits->getPreferredValues(std::numeric_limits<float>::infinity(), t.digits->rectTransform()->getSize().y).x,
              t.digits->rectTransform()->getSize().x + 0.5f);
}

// Once no time is left the caption ("Ends in") goes, and the pill widens until the time-is-up
// text fits it at the digits' size, in either language; time set again brings both back.
TEST_F(UniversalTimerTest, AnEndedTimerDropsItsCaptionAndWidensItsPillForItsText) {
    auto t = Scene::addTimer(*window.content, true, "tournament.timer");
    step();
    show();
    t.timer->setTime(5000);
    step();
    // Size and width with digits on show are the reference for both languages and for the return
    // at the end.
    const float digitsSize = t.digits->getFontSize();
    const float pillWidth = t.background->getSize().x;
    for (const char* language : {"en", "ru"}) {
        changeLanguage(language);
        t.timer->setTime(0);
        step();
        EXPECT_FALSE(t.caption->getObject()->isActiveInHierarchy()) << language;
        EXPECT_NEAR(t.digits->getFontSize(), digitsSize, 0.01f) << language << ": " << t.digits->getText();
        const auto& layout = t.digits->getLayout();
        // Stops the test here, since front() on an empty list is undefined.
        ASSERT_FALSE(layout.lines.empty());
        EXPECT_LE(layout.lines.front().width, t.digits->rectTransform()->getSize().x + 0.5f) << language;
        EXPECT_GE(t.background->getSize().x, pillWidth) << language;
    }
    t.timer->setTime(59);
    step();
    EXPECT_TRUE(t.caption->getObject()->isActiveInHierarchy());
    EXPECT_EQ(t.digits->getText(), "00:00:59");
    // The language is still ru here, but the digits decide the width, so the pill returns to its
    // first size.
    EXPECT_NEAR(t.background->getSize().x, pillWidth, 0.5f);
}

TEST_F(UniversalTimerTest, EachShowRegistersOneMoreLanguageCallbackUntilTheSceneSwitch) {
    auto t = Scene::addTimer(*window.content, true, "tournament.timeIsOver");
    step();
    std::size_t before = localization->getUpdateEventsCount();
    show();
    hide();
    show();
    // Hiding removes no callback, so show, hide, show adds two.
    EXPECT_EQ(localization->getUpdateEventsCount(), before + 2);
    // Called by hand here to do the removal that ends the growth.
    localization->removeAllUpdateEvents();
    EXPECT_EQ(localization->getUpdateEventsCount(), 0u);
}

} // namespace

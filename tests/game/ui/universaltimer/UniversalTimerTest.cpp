#include "ui/universaltimer/UniversalTimer.h"

#include "engine/ui/Text.h"
#include "support/UniversalWindowFixture.h"

#include <gtest/gtest.h>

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
    for (const Case& c : {Case{3661, "01:01:01"}, Case{59, "00:00:59"}, Case{360000, "100:00:00"}, Case{0, "Time is up"},
                          Case{-5, "Time is up"}}) {
        t.timer->setTime(c.seconds);
        EXPECT_EQ(t.digits->getText(), c.shown) << c.seconds;
    }
    EXPECT_EQ(t.timer->getRemainingTime(), 0);
    changeLanguage("ru");
    EXPECT_EQ(t.digits->getText(), "Время вышло");
    EXPECT_EQ(t.caption->getText(), "Время вышло");
}

TEST_F(UniversalTimerTest, SizesCaptionAndBackgroundFromThePseudoHeight) {
    auto t = Scene::addTimer(*window.content, false);
    step();
    show();
    float p = window.frame->getPseudoWindowHeight();
    EXPECT_EQ(t.caption->getText(), "Ends in");
    EXPECT_NEAR(t.caption->rectTransform()->getSize().y, p * 0.04f, 1e-3f);
    // The background keeps its picture's proportions (240 x 64).
    EXPECT_NEAR(t.background->getSize().y, p * 0.04f, 1e-3f);
    EXPECT_NEAR(t.background->getSize().x, p * 0.04f / 64.0f * 240.0f, 1e-2f);
    EXPECT_NEAR(t.digits->getFontSize(), p * 0.028f, 1e-2f);
}

TEST_F(UniversalTimerTest, EachShowRegistersOneMoreLanguageCallbackUntilTheSceneSwitch) {
    auto t = Scene::addTimer(*window.content, true, "tournament.timeIsOver");
    step();
    std::size_t before = localization->getUpdateEventsCount();
    show();
    hide();
    show();
    EXPECT_EQ(localization->getUpdateEventsCount(), before + 2);
    localization->removeAllUpdateEvents();
    EXPECT_EQ(localization->getUpdateEventsCount(), 0u);
}

} // namespace

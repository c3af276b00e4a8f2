/*
 * Checks how a progress bar fills over time, reports its end and resumes a coroutine that awaits
 * it. The fixture builds a 560 wide bar with an empty fill, and tests advance it in fixed frames
 * of 0.125 s, so each expected value follows from a frame count.
 */
#include "ui/start/ProgressBar.h"

#include "engine/core/Async.h"
#include "support/UiScene.h"
#include "ui/start/ProgressBarAwaiter.h"

#include <gtest/gtest.h>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::UI::Start::ProgressBar;

// Counts a resumption only if the await yields the very bar it was given. Both parameters are
// references kept across the suspension, so they must outlive it.
Engine::Flow awaitBar(ProgressBar& bar, int& resumed) {
    ProgressBar& same = co_await bar;
    if (&same == &bar) ++resumed;
}

class ProgressBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& barRect = TestSupport::UiScene::element("Bar", scene.canvasObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {560, 100});
        auto& fill = TestSupport::UiScene::element("Fill", barRect.getObject(), {0, 0}, {0, 1}, {0, 0}, {0, 0});
        // A pivot on the left edge keeps that edge in place while the width grows to the right.
        fill.setPivot({0, 0.5f});
        bar = barRect.getObject()->addComponent<ProgressBar>(ProgressBar::Settings{&barRect, &fill});
        fillRect = &fill;
    }
    void step(int frames) {
        // An eighth of a second is exact in binary, so summed frames reach times such as 0.25 and
        // 0.5 without rounding error.
        for (int i = 0; i < frames; ++i) scene.host().step(0.125f);
    }

    TestSupport::UiScene scene;
    std::shared_ptr<ProgressBar> bar;
    Engine::UI::RectTransform* fillRect = nullptr;
};

TEST_F(ProgressBarTest, CreationShapesTheBarAndEmptiesTheFill) {
    EXPECT_FLOAT_EQ(bar->getProgress(), 0.0f);
    EXPECT_FLOAT_EQ(fillRect->getSize().x, 0.0f);
    EXPECT_FLOAT_EQ(fillRect->getSize().y, 20.0f);
}

TEST_F(ProgressBarTest, HalfWayAfterAQuarterSecondAndOneCallbackAtTheEnd) {
    int completed = 0;
    bar->setCompletedEvent([&] { ++completed; });
    // Two frames make 0.25 s of 0.5 s, hence progress 0.5 and a fill of 0.5 * 560 = 280. The third
    // frame reaches 0.375 s, still no callback; the fourth ends the run.
    bar->setProgress(1.0f, 0.5f);
    step(2);
    EXPECT_FLOAT_EQ(bar->getProgress(), 0.5f);
    EXPECT_FLOAT_EQ(fillRect->getSize().x, 280.0f);
    EXPECT_EQ(completed, 0);
    step(1);
    EXPECT_EQ(completed, 0);
    step(1);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(bar->getIsCompleted());
    step(3);
    EXPECT_EQ(completed, 1);
}

TEST_F(ProgressBarTest, AwaitingAnIdleBarGoesOnAtOnce) {
    int resumed = 0;
    // No frame is stepped, so the coroutine has to finish within this call.
    awaitBar(*bar, resumed);
    EXPECT_EQ(resumed, 1);
}

TEST_F(ProgressBarTest, TheAwaiterClearsItsCallbackSoALaterEndResumesNothing) {
    int resumed = 0;
    bar->setProgressAsync(0.5f, 0.25f);
    awaitBar(*bar, resumed);
    EXPECT_TRUE(bar->hasCompletedEvent());
    step(2);
    EXPECT_EQ(resumed, 1);
    EXPECT_FALSE(bar->hasCompletedEvent());
    // A second run reaches its end with no callback left; a stale one would resume a coroutine
    // that has already finished.
    bar->setProgress(1.0f, 0.25f);
    step(3);
    EXPECT_EQ(resumed, 1);
    EXPECT_FLOAT_EQ(bar->getProgress(), 1.0f);
}

// One frame is enough to land exactly on 0.75, with no share of a zero duration showing in the
// result.
TEST_F(ProgressBarTest, ATimeOfZeroEndsAtTheNextStepAtTheTarget) {
    bar->setProgress(0.75f, 0.0f);
    step(1);
    EXPECT_FLOAT_EQ(bar->getProgress(), 0.75f);
    EXPECT_TRUE(bar->getIsCompleted());
}

} // namespace

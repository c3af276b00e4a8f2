/*
 * Drives the main menu's star-chest bar in a real UI scene and reads the results back from its
 * label text, the anchor of its fill and which objects are active. The fixture builds the bar
 * through the menu's own scene code. Time passes only when a test steps the host, so an animation
 * is checked at a chosen moment by running a number of frames. The tests go from directly set
 * counts to the animated and awaited ones, then to the timer and multiplier badge, and last to the
 * chest's own animations.
 */
#include "menu/ui/mainmenu/ChestProgressBar.h"

#include "data/awaiters/ProgressBarAwaiter.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/scenecontrollers/MainMenuSceneStarChest.h"
#include "menu/ui/mainmenu/Chest.h"
#include "support/AsyncWait.h"
#include "support/UiScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::UI::MainMenu::ChestProgressBar;

constexpr float frameTime = 1.0f / 60.0f;

// Holds both arguments by reference, so the bar and the flag must outlive the coroutine. The flag
// turns true only once the awaiter resumes it.
Engine::Async<void> awaitBar(ChestProgressBar& bar, int target, bool& isResumed) {
    co_await Game::Awaiters::MainMenuChestProgressBarExtensions::getAwaiter(bar.setAnimCurrentProgressAwait(target));
    isResumed = true;
}

// The menu's star-chest bar as the menu builds it, with a limit of 30 stars.
class ChestProgressBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        bar = &Game::SceneControllers::MainMenuSceneStarChest::build(scene.canvasObject(), {0.5f, 0.85f});
        // One frame passes between building and init, and the limit is set before any test gives a
        // count.
        scene.host().step(frameTime);
        bar->init();
        bar->setProgressLimit(30);
    }
    void run(float seconds) {
        // Adding 0.5 rounds to whole frames: 0.48 s is 28.8 frames and runs as 29.
        for (int i = 0; i < static_cast<int>(seconds / frameTime + 0.5f); ++i) scene.host().step(frameTime);
    }
    std::string label() const { return bar->getParts().uiTextProgress->getText(); }
    float fill() const { return bar->getParts().uiRectTransformActive->getAnchorMax().x; }
    bool isFillShown() const { return bar->getParts().uiRectTransformActive->getObject()->isActiveSelf(); }

    TestSupport::UiScene scene;
    ChestProgressBar* bar = nullptr;
};

} // namespace

TEST_F(ChestProgressBarTest, ASetCountIsClampedToTheLimitAndZeroHidesTheFill) {
    struct Case {
        int stars;
        const char* label;
        float fill;
        bool isShown;
    };
    // The cases share one bar, so zero comes while the fill is shown and has to hide it; 35 is cut
    // to the limit of 30.
    for (const Case& c : {Case{35, "30/30", ChestProgressBar::maxAnchorMaxX, true}, Case{15, "15/30", 0.5545084f, true},
                          Case{0, "0/30", ChestProgressBar::minAnchorMaxX, false}}) {
        bar->setCurrentProgress(c.stars);
        EXPECT_EQ(label(), c.label);
        EXPECT_NEAR(fill(), c.fill, 1e-5f);
        EXPECT_EQ(isFillShown(), c.isShown);
    }
}

// Past the limit the fill stops at full while the label counts on; the label shows the floor
// of the count, so it reaches the target only in the animation's last frame.
TEST_F(ChestProgressBarTest, AnAnimationFillsToFullAtMostAndItsLabelCountsOnByTheFloor) {
    bar->setCurrentProgress(20);
    // Unlike a directly set count, an animated one is not cut to the limit of 30.
    bar->setAnimCurrentProgress(45);
    EXPECT_FALSE(bar->getIsCompleted());
    run(0.5f);
    // Halfway from 20 to 45 is 32.5, whose floor is 32; the bounds allow one star less for frame
    // rounding.
    EXPECT_LT(bar->getCurrentProgress(), 33);
    EXPECT_GE(bar->getCurrentProgress(), 31);
    EXPECT_LE(fill(), ChestProgressBar::maxAnchorMaxX);
    // 30 and 29 frames make 59, just short of a second, so the count is still below 45; three more
    // frames finish it.
    run(0.48f);
    EXPECT_LT(bar->getCurrentProgress(), 45);
    run(0.05f);
    EXPECT_TRUE(bar->getIsCompleted());
    EXPECT_EQ(label(), "45/30");
    EXPECT_NEAR(fill(), ChestProgressBar::maxAnchorMaxX, 1e-5f);
}

TEST_F(ChestProgressBarTest, ThePlainAnimationKeepsItsCompletedEventAndTheAwaitedOneClearsIt) {
    int completed = 0;
    bar->setCompletedEvent([&] { ++completed; });
    bar->setAnimCurrentProgress(5);
    run(1.1f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(bar->hasCompletedEvent());

    bool isResumed = false;
    // Starting the awaited animation drops the event set above, which had survived the plain one.
    auto waiting = awaitBar(*bar, 10, isResumed);
    run(1.1f);
    EXPECT_TRUE(isResumed);
    EXPECT_TRUE(waiting.isDone());
    EXPECT_FALSE(bar->hasCompletedEvent());
    EXPECT_EQ(label(), "10/30");
}

TEST_F(ChestProgressBarTest, TheTimerShowsHoursAndMinutesAndTheBadgeShowsAboveOne) {
    // The value is in minutes: 125 is two hours and five minutes.
    bar->setTimer(125);
    EXPECT_EQ(bar->getParts().uiTextTimer->getText(), "02:05");
    bar->setMultiplier(1);
    EXPECT_FALSE(bar->getParts().uiRectTransformMultiplier->getObject()->isActiveSelf());
    // The text is written even while the badge is hidden.
    EXPECT_EQ(bar->getParts().uiTextMultiplier->getText(), "x1");
    bar->setMultiplier(3);
    EXPECT_TRUE(bar->getParts().uiRectTransformMultiplier->getObject()->isActiveSelf());
    EXPECT_EQ(bar->getParts().uiTextMultiplier->getText(), "x3");
}

// The chest nods for new stars and reports it; for its prize it flies to the middle of the
// screen, reports its gift and ends where it began.
TEST_F(ChestProgressBarTest, TheChestReportsItsUpdateAndComesBackToItsPlaceAfterItsPrize) {
    auto& chest = *bar->getUIChest();
    int updates = 0;
    int gifts = 0;
    chest.setUpdateEvent(chest, [&] { ++updates; });
    chest.setGiftEvent(chest, [&] { ++gifts; });
    chest.doAnimUpdateProgress();
    run(0.6f);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(chest.getSkeleton()->getCurrent(0)->getAnimationName(), "idle");

    // Taken before the flight, as the place the chest must return to.
    const Engine::Vector2 start = chest.getGlobalPos();
    chest.doAnimCompleteProgress();
    EXPECT_GT(chest.getJumpTime(), 0.6f);
    run(0.5f + Game::UI::PrizeChest::jumpMoveTime);
    EXPECT_NEAR(chest.getGlobalPos().x, 540.0f, 1.0f);
    EXPECT_NEAR(chest.getGlobalPos().y, 960.0f, 1.0f);
    // Reaching the middle does not yet report the gift; that comes within the next 0.3 s, by when
    // the chest is back.
    EXPECT_EQ(gifts, 0);
    run(0.3f);
    EXPECT_EQ(gifts, 1);
    EXPECT_NEAR(chest.getGlobalPos().x, start.x, 1e-3f);
    EXPECT_NEAR(chest.getGlobalPos().y, start.y, 1e-3f);
    EXPECT_EQ(chest.getSavedPos().x, start.x);
}

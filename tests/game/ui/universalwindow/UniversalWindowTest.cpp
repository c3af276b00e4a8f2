/*
 * Checks the window itself: its layout, the order of hooks and callbacks while it opens and
 * closes, the stack of open windows with the dimming behind it, and child windows that replace a
 * parent. Windows, blocks and a recording tutorial write to one shared log, so a test can compare
 * the order across them. Stack depth and dimming change within the showAnim or hideAnim call,
 * while the log fills as frames are stepped. Tests therefore check the stack first, call settle,
 * and then compare the log. The log is cleared between phases.
 */
#include "ui/universalwindow/UniversalWindow.h"

#include "support/LogCapture.h"
#include "support/UiScene.h"
#include "support/UniversalWindowScene.h"
#include "puzzle/ui/tutorial/Controller.h"
#include "ui/universalwindow/UniversalWindowLogic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
namespace Scene = TestSupport::UniversalWindowScene;
using Log = std::vector<std::string>;
using Game::Enums::UI::Anim::VisibilityState;

// Short enough per frame for the post-show step to run; a test below uses a longer frame to skip
// it.
constexpr float dt = 0.05f;

// A tutorial that writes down the windows it is told of.
class RecordingLevel final : public Game::UI::Tutorial::Levels::LevelBase {
public:
    explicit RecordingLevel(Log* log) : log_(log) {}
    void onWindowShown(Game::UI::UniversalWindow::UniversalWindowLogic& window) override {
        log_->push_back("tutorial shown " + window.getWindowID());
    }
    void onWindowHidden(Game::UI::UniversalWindow::UniversalWindowLogic& window) override {
        log_->push_back("tutorial hidden " + window.getWindowID());
    }

private:
    // Borrowed from the fixture and shared with the windows, which puts the tutorial's entries in
    // sequence with theirs.
    Log* log_;
};

class UniversalWindowTest : public ::testing::Test {
protected:
    // The tutorial controller must exist before make, which hands it to each window.
    void SetUp() override {
        stack = Scene::makeStack(scene.canvasObject());
        tutorialObject = Engine::Object::create("Tutorial");
        tutorial = tutorialObject->addComponent<Game::UI::Tutorial::Controller>();
        tutorial->setMainTutorialLevel(std::make_unique<RecordingLevel>(&log));
    }
    // The result is not laid out yet: a step must follow, and with isInitOnStart false also a call
    // to initWindow. The optional block takes 10 % of the pseudo height and logs its own steps
    // under the window's id.
    Scene::Window make(const std::string& id, bool isInitOnStart = true, bool withBlock = false) {
        auto w = Scene::makeWindow(scene.canvasObject(), id, &log, isInitOnStart);
        if (withBlock) Scene::blockRect(*w.content, "Block").getObject()->addComponent<Scene::LoggingBlock>(id + " block", &log, 10.0f);
        w.logic->recordCallbacks();
        w.logic->setTutorialController(tutorial.get());
        return w;
    }
    void step(int frames = 1, float frameTime = dt) {
        for (int i = 0; i < frames; ++i) scene.host().step(frameTime);
    }
    // Long enough for any stock show or hide to end.
    void settle() { step(12); }
    std::size_t depth() const { return stack.manager->getCount(); }
    bool isDimmed() const { return stack.darkness->object()->isActiveSelf(); }
    // A point near the corner of the screen, meant to fall on the dimming and not on a window.
    void clickDarkness() { scene.driver().clickAt({30, 30}); }

    // Declared first and so destroyed last: the stack and tutorial handles below are released
    // before the scene goes.
    TestSupport::UiScene scene;
    Scene::Stack stack;
    std::shared_ptr<Engine::Object> tutorialObject;
    std::shared_ptr<Game::UI::Tutorial::Controller> tutorial;
    Log log;
};

TEST_F(UniversalWindowTest, LaysItselfOutFromTheReferenceWidth) {
    auto w = make("A");
    Scene::addLabel(*w.content, "Hello", 10.0f);
    step();
    ASSERT_TRUE(w.frame->getIsInitialized());
    EXPECT_NEAR(w.frame->getWindowWidth(), 849.96f, 1e-3f);
    EXPECT_NEAR(w.frame->getPseudoWindowHeight(), 999.953f, 1e-3f);
    EXPECT_NEAR(w.frame->getWindowInnerVerticalMargin(), 36.498f, 1e-3f);
    // A single layout pass, run by the step because the window initializes on start.
    EXPECT_EQ(w.logic->inits, 1);
    // 200 high title place raised by 2 %: 196 inside, then margin, a 10 % block, margin.
    EXPECT_NEAR(w.titlePlace->getAnchoredPosition().y, 4.0f, 1e-4f);
    EXPECT_NEAR(w.content->getAnchoredPosition().y, -196.0f - 36.498f, 1e-2f);
    // 196 + 72.996 + 99.9953 gives about 368.99; the block's part is 10 % of the pseudo height
    // 999.953.
    EXPECT_NEAR(w.frame->getWindowHeight(), 196.0f + 2 * 36.498f + 99.9953f, 1e-2f);
    EXPECT_NEAR(w.frame->getRectTransform().getSize().y, w.frame->getWindowHeight(), 1e-3f);
    // The button sits in a place object, and it is that parent which the frame positions.
    auto* close = Engine::UI::RectTransform::of(w.closeButton->getObject()->getParent());
    EXPECT_NEAR(close->getAnchoredPosition().x, -100.0f, 1e-3f);
    EXPECT_NEAR(close->getAnchoredPosition().y, -100.0f, 1e-3f);
    // 0.7659 x 849.96 is about 650.98.
    EXPECT_NEAR(w.frame->getBlocks().front()->getBlockWidth(), 0.7659f * 849.96f, 1e-2f);
}

TEST_F(UniversalWindowTest, OpeningAndClosingRunFrameThenLogicHooksThenCallbacksInOrder) {
    auto w = make("A", true, true);
    step();
    EXPECT_EQ(log, (Log{"A block preInit", "A block postInit"}));
    // Drops the init entries so that the next comparison sees the opening alone.
    log.clear();
    EXPECT_FALSE(isDimmed());
    w.logic->showAnim();
    // Pushed and dimmed before any frame has run.
    EXPECT_EQ(depth(), 1u);
    EXPECT_TRUE(isDimmed());
    step(2);
    EXPECT_TRUE(w.logic->getIsLock());
    EXPECT_TRUE(w.lock->getObject()->isActiveSelf());
    settle();
    // Blocks are prepared before the logic hook, and the hook runs before the outside callback, in
    // the start step and again in the post-show step. The tutorial hears of the window last, once
    // the show has ended.
    EXPECT_EQ(log, (Log{"A block initShow", "A onLogicShowStarted", "A showStartedEvent", "A block postShow",
                        "A onLogicPostShowStarted", "A showPostStartedEvent", "A onLogicShowEnded", "A showEndedEvent",
                        "tutorial shown A"}));
    EXPECT_FALSE(w.logic->getIsLock());
    EXPECT_FALSE(w.lock->getObject()->isActiveSelf());
    log.clear();
    w.logic->hideAnim();
    // The entry and the dimming go at once, although the hide animation still has to run.
    EXPECT_EQ(depth(), 0u);
    EXPECT_FALSE(isDimmed());
    settle();
    // The block logs nothing here: the hide involves the logic, its callbacks and the tutorial.
    EXPECT_EQ(log, (Log{"A onLogicHideStarted", "A hideStartedEvent", "A onLogicHideEnded", "A hideEndedEvent", "tutorial hidden A"}));
    // Locked from the hide until the next show ends.
    EXPECT_TRUE(w.logic->getIsLock());
    EXPECT_FALSE(w.frame->object()->isActiveSelf());
}

TEST_F(UniversalWindowTest, ClosingTheCloseButtonWorksThroughTheLogic) {
    auto w = make("A");
    step();
    w.logic->showAnim();
    settle();
    EXPECT_TRUE(scene.driver().click("Canvas/A/PlaceButtonClose/ButtonClose"));
    EXPECT_EQ(depth(), 0u);
    // Checked before settle, while the hide is still running.
    EXPECT_EQ(w.frame->getAnimVisibilityState(), VisibilityState::hiding);
}

// Expected results for one value of isDontShowParentWindow; closeLog covers the time from the
// child's hide until everything has settled.
struct ChildCase {
    const char* what;
    bool isDontShowParentWindow;
    Log closeLog;
    std::size_t depthAfter;
    bool isDimmedAfter;
    VisibilityState parentAfter;
};

class UniversalWindowChildTest : public UniversalWindowTest, public ::testing::WithParamInterface<ChildCase> {};

TEST_P(UniversalWindowChildTest, AChildHidesItsParentAtOnceAndShowsItAgainOrTakesItOff) {
    const auto& c = GetParam();
    // The parent alone has a block, so block entries in the log show when the parent is shown
    // again.
    auto parent = make("Settings", true, true);
    auto child = make("Language");
    step();
    parent.logic->showAnim();
    settle();
    log.clear();
    // Set before the child opens; it decides what becomes of the parent once the child has closed.
    child.logic->setIsDontShowParentWindow(c.isDontShowParentWindow);
    child.logic->showAnim(*parent.logic);
    // The hidden parent keeps its entry beneath the child's, and the dimming stays on.
    EXPECT_EQ(depth(), 2u);
    EXPECT_TRUE(isDimmed());
    settle();
    // The parent's hide runs to its end, tutorial included, before the child's first show entry.
    EXPECT_EQ(log, (Log{"Settings onLogicHideStarted", "Settings hideStartedEvent", "Settings onLogicHideEnded",
                        "Settings hideEndedEvent", "tutorial hidden Settings", "Language onLogicShowStarted",
                        "Language showStartedEvent", "Language onLogicPostShowStarted", "Language showPostStartedEvent",
                        "Language onLogicShowEnded", "Language showEndedEvent", "tutorial shown Language"}));
    EXPECT_EQ(parent.frame->getAnimVisibilityState(), VisibilityState::hidden);
    log.clear();
    child.logic->hideAnim();
    // Both cases look alike at this moment: the child's entry is gone and the parent's remains.
    // They part during the settle, when the parent is either shown or taken off the stack.
    EXPECT_EQ(depth(), 1u);
    EXPECT_TRUE(isDimmed());
    settle();
    EXPECT_EQ(log, c.closeLog);
    EXPECT_EQ(depth(), c.depthAfter);
    EXPECT_EQ(isDimmed(), c.isDimmedAfter);
    EXPECT_EQ(parent.frame->getAnimVisibilityState(), c.parentAfter);
    // The link is dropped in both cases, so a later plain showAnim would not find an old parent.
    EXPECT_EQ(child.logic->getParentWindow(), nullptr);
}

// The what text becomes part of the test's name, so it must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, UniversalWindowChildTest,
    ::testing::Values(
        // The parent's show handlers are still bound: its hooks run again but not its post-show
        // hook; its blocks' show steps run again.
        ChildCase{"showsTheParentAgain", false,
                  {"Language onLogicHideStarted", "Language hideStartedEvent", "Language onLogicHideEnded",
                   "Language hideEndedEvent", "tutorial hidden Language", "Settings block initShow",
                   "Settings onLogicShowStarted", "Settings showStartedEvent", "Settings block postShow",
                   "Settings onLogicShowEnded", "Settings showEndedEvent", "tutorial shown Settings"},
                  1u, true, VisibilityState::shown},
        ChildCase{"takesTheParentOff", true,
                  {"Language onLogicHideStarted", "Language hideStartedEvent", "Language onLogicHideEnded",
                   "Language hideEndedEvent", "tutorial hidden Language"},
                  0u, false, VisibilityState::hidden}),
    [](const auto& testCase) { return std::string(testCase.param.what); });

TEST_F(UniversalWindowTest, ADimmingClickWhileTheWindowShowsDoesNothingAndAfterItClosesIt) {
    auto w = make("A");
    step();
    w.logic->showAnim();
    step(2);
    ASSERT_TRUE(w.logic->getIsLock());
    clickDarkness();
    EXPECT_EQ(depth(), 1u);
    // The frame itself reports that it could hide, so this check is not what held the click back;
    // the window is still locked by its show.
    EXPECT_TRUE(w.frame->checkHideAnimPossibility());
    settle();
    clickDarkness();
    EXPECT_EQ(depth(), 0u);
    EXPECT_FALSE(isDimmed());
    EXPECT_EQ(w.frame->getAnimVisibilityState(), VisibilityState::hiding);
}

TEST_F(UniversalWindowTest, AWindowThatCannotCloseHoldsAgainstTheButtonAndTheDimmingButNotAgainstCode) {
    auto w = make("A");
    step();
    w.logic->setIsCantCloseWindow(true);
    w.logic->showAnim();
    settle();
    clickDarkness();
    // The button does receive the click, so it is the flag that keeps the window open, not a
    // missed target.
    EXPECT_TRUE(scene.driver().click("Canvas/A/PlaceButtonClose/ButtonClose"));
    settle();
    EXPECT_EQ(depth(), 1u);
    EXPECT_EQ(w.frame->getAnimVisibilityState(), VisibilityState::shown);
    // hideAnim called directly does not heed the flag.
    w.logic->hideAnim();
    EXPECT_EQ(depth(), 0u);
    EXPECT_EQ(w.frame->getAnimVisibilityState(), VisibilityState::hiding);
}

TEST_F(UniversalWindowTest, ASecondCloseOrASecondOpenLeavesStackAndDimmingRight) {
    auto parent = make("P");
    auto child = make("C");
    step();
    parent.logic->showAnim();
    settle();
    child.logic->showAnim(*parent.logic);
    // The repeated open adds no entry: the two on the stack are the parent and the child.
    child.logic->showAnim(*parent.logic);
    EXPECT_EQ(depth(), 2u);
    settle();
    child.logic->hideAnim();
    step();
    // A second tap on the close button during the hide must not pop the parent's entry.
    child.logic->hideAnim();
    // The first hide took the depth from 2 to 1. Had the second popped again, the parent would
    // return with no entry and no dimming.
    EXPECT_EQ(depth(), 1u);
    settle();
    EXPECT_EQ(depth(), 1u);
    EXPECT_TRUE(isDimmed());
    EXPECT_EQ(parent.frame->getAnimVisibilityState(), VisibilityState::shown);
    parent.logic->hideAnim();
    parent.logic->hideAnim();
    settle();
    EXPECT_EQ(depth(), 0u);
    EXPECT_FALSE(isDimmed());
    // A second open leaves no stale entry behind.
    parent.logic->showAnim();
    parent.logic->showAnim();
    EXPECT_EQ(depth(), 1u);
    settle();
    parent.logic->hideAnim();
    EXPECT_EQ(depth(), 0u);
    EXPECT_FALSE(isDimmed());
}

TEST_F(UniversalWindowTest, AFirstFrameOverTheLimitSkipsThePostShowStep) {
    auto w = make("A", true, true);
    step();
    log.clear();
    w.logic->showAnim();
    step(1);
    // The limit lies below this 0.21 s, while frames of 0.05 s pass it in the other tests. The log
    // then lacks the block's postShow and both post-show entries of the logic, yet the show still
    // ends normally.
    step(1, 0.21f);
    settle();
    EXPECT_EQ(log, (Log{"A block initShow", "A onLogicShowStarted", "A showStartedEvent", "A onLogicShowEnded", "A showEndedEvent",
                        "tutorial shown A"}));
    EXPECT_FALSE(w.frame->getIsPostShowCalled());
}

TEST_F(UniversalWindowTest, AWindowOpenedAgainWhileHidingShowsFromTheMirroredPoint) {
    auto w = make("A");
    step();
    w.logic->showAnim();
    settle();
    w.logic->hideAnim();
    step(3);
    auto* animator = w.frame->getAnimator();
    ASSERT_EQ(animator->getCurrentStateName(0), "Hide");
    float hidden = animator->getNormalizedTime(0);
    // Far enough into the hide for the mirrored point to differ clearly from the end of the show.
    ASSERT_GT(hidden, 0.1f);
    w.logic->showAnim();
    // hideAnim had already removed the entry, so the reopening has to push it again, exactly once.
    EXPECT_EQ(depth(), 1u);
    EXPECT_TRUE(isDimmed());
    EXPECT_EQ(animator->getCurrentStateName(0), "Show");
    // A hide that is 0.3 through continues as a show from 0.7, so the window does not jump. State
    // and time are right without another frame.
    EXPECT_NEAR(animator->getNormalizedTime(0), 1.0f - hidden, 1e-4f);
    settle();
    EXPECT_EQ(w.frame->getAnimVisibilityState(), VisibilityState::shown);
    EXPECT_EQ(depth(), 1u);
}

TEST_F(UniversalWindowTest, ABlockGrowingByTwentyMakesTheWindowTwentyTallerAtOnce) {
    auto w = make("A", true, true);
    step();
    float before = w.frame->getWindowHeight();
    auto* block = w.frame->getBlocks().front();
    // Takes the new total height, not the difference; the block passes its growth on to the window
    // without a step.
    block->applyNewBlockHeight(block->getBlockHeight() + 20.0f);
    EXPECT_NEAR(w.frame->getWindowHeight(), before + 20.0f, 1e-3f);
    EXPECT_NEAR(w.frame->getRectTransform().getSize().y, before + 20.0f, 1e-3f);
}

TEST_F(UniversalWindowTest, AWindowNotLaidOutOnStartMeasuresAgainOnItsFirstShowFrame) {
    auto w = make("A", false, true);
    step();
    // With isInitOnStart false a frame alone lays nothing out; initWindow has to be called.
    EXPECT_FALSE(w.frame->getIsInitialized());
    w.logic->initWindow();
    ASSERT_TRUE(w.frame->getIsInitialized());
    float laidOut = w.frame->getWindowHeight();
    // Grown behind the window's back: the post-show step reads the column again.
    auto& extra = Scene::blockRect(*w.content, "Extra");
    // A bare rectangle with no block component, so nothing reports its 50 units to the window; the
    // height read after the show proves that the column was measured again.
    extra.setSizeDelta({100, 50});
    w.logic->showAnim();
    settle();
    EXPECT_NEAR(w.frame->getWindowHeight(), laidOut + 50.0f, 1e-2f);
}

} // namespace

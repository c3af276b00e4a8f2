/*
 * Drives a UI element through its timer, visibility, alpha, position and destruction, and checks
 * what it reports. LoggingElement overrides the protected hooks, and the callbacks write into the
 * same list, so one comparison shows both which notifications ran and in what order. The element
 * applies its starting visibility during its first step. Tests about later events therefore step
 * the scene once and clear the list before they act.
 */
#include "ui/Base.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/LogCapture.h"
#include "support/UiElements.h"
#include "support/UiScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::Enums::UI::VisibilityState;

// An element that logs its hooks; the tests log the callbacks into the same list.
class LoggingElement final : public Game::UI::Base {
public:
    using Base::Base;
    std::vector<std::string> log;

protected:
    // std::to_string writes a float with six decimals, which is why the expected entries read
    // "1.000000" and not "1".
    void onTimerStartedEvent(float required) override { log.push_back("hook started " + std::to_string(required)); }
    void onTimerUpdateEvent(float elapsed, float) override { log.push_back("hook update " + std::to_string(elapsed)); }
    void onTimerEndedEvent(float required) override { log.push_back("hook ended " + std::to_string(required)); }
    void onShowEvent(bool isStarting) override { log.push_back(std::string("hook show ") + (isStarting ? "starting" : "later")); }
    void onHideEvent(bool isStarting) override { log.push_back(std::string("hook hide ") + (isStarting ? "starting" : "later")); }
    void onDestroyEvent() override { log.push_back("hook destroy"); }
};

class UiBaseTest : public ::testing::Test {
protected:
    std::shared_ptr<LoggingElement> make(Game::UI::Base::Settings settings = {}) {
        auto element = TestSupport::makeElement<LoggingElement>(scene.canvasObject(), "Element", {0, 0}, {200, 100}, nullptr, settings);
        // The callback captures a raw pointer because the element keeps the callback: a captured
        // shared_ptr would make the element own itself and it would not be freed.
        element->setShowEvent([e = element.get()](Game::UI::Base&) { e->log.push_back("showEvent"); });
        element->setHideEvent([e = element.get()](Game::UI::Base&) { e->log.push_back("hideEvent"); });
        return element;
    }

    TestSupport::UiScene scene;
};

TEST_F(UiBaseTest, TimerUpdatesEachFrameAndEndsInTheFrameItRunsOut) {
    auto element = make();
    scene.host().step(0.4f);
    element->log.clear();
    element->setTimerStartedEvent([&](Game::UI::Base&, float t) { element->log.push_back("cb started " + std::to_string(t)); });
    element->setTimerUpdateEvent([&](Game::UI::Base&, float e, float) { element->log.push_back("cb update " + std::to_string(e)); });
    element->setTimerEndedEvent([&](Game::UI::Base&, float t) { element->log.push_back("cb ended " + std::to_string(t)); });
    element->startTimer(1.0f, false);
    // The steps bring the time to 0.4, 0.8 and then 1.2, which is past 1.0. That third frame gives
    // the ended pair with no update before it, and the elapsed time is held at 1.0 rather than
    // 1.2. The fourth step shows that a finished timer logs nothing more.
    for (int i = 0; i < 4; ++i) scene.host().step(0.4f);
    std::vector<std::string> expected{"hook started 1.000000", "cb started 1.000000", "hook update 0.400000", "cb update 0.400000",
                                      "hook update 0.800000", "cb update 0.800000", "hook ended 1.000000", "cb ended 1.000000"};
    EXPECT_EQ(element->log, expected);
    EXPECT_FLOAT_EQ(element->getTimerElapsedTime(), 1.0f);
    EXPECT_FALSE(element->getIsTimerRunning());
}

TEST_F(UiBaseTest, SkippedTimerStillRunsItsHooks) {
    auto element = make();
    scene.host().step(0.1f);
    element->log.clear();
    int callbacks = 0;
    element->setTimerEndedEvent([&](Game::UI::Base&, float) { ++callbacks; });
    // The second argument silences the callbacks but not the hooks, so callbacks stays 0 while
    // both hook entries appear. With no time to run, the timer ends without an update.
    element->startTimer(0.0f, true);
    scene.host().step(0.1f);
    EXPECT_EQ(element->log, (std::vector<std::string>{"hook started 0.000000", "hook ended 0.000000"}));
    EXPECT_EQ(callbacks, 0);
}

TEST_F(UiBaseTest, StartAppliesTheStartingVisibility) {
    Game::UI::Base::Settings hidden;
    hidden.visibilityState = VisibilityState::hidden;
    auto element = make(hidden);
    scene.host().step(0.1f);
    // The hook gets isStarting as true here, which tells this first hide from one asked for by a
    // later hide call. The callback runs for it as well.
    EXPECT_EQ(element->log, (std::vector<std::string>{"hook hide starting", "hideEvent"}));
    EXPECT_FALSE(element->object()->isActiveSelf());
}

TEST_F(UiBaseTest, HideSwitchesTheObjectOffAtTheNextStepAndShowBeforeItKeepsItOn) {
    auto element = make();
    scene.host().step(0.1f);
    element->log.clear();
    element->hide(false);
    EXPECT_TRUE(element->object()->isActiveSelf());
    // hide has only marked the element so far and the object is still active, so a show before the
    // step cancels the switch-off. Passing true leaves "showEvent" out of the log but still runs
    // the hook.
    element->show(true);
    scene.host().step(0.1f);
    EXPECT_TRUE(element->object()->isActiveSelf());
    element->hide(true);
    element->hide(false);
    scene.host().step(0.1f);
    EXPECT_FALSE(element->object()->isActiveSelf());
    // A repeated hide does nothing; hide(true) runs the hook without the callback.
    EXPECT_EQ(element->log, (std::vector<std::string>{"hook hide later", "hideEvent", "hook show later", "hook hide later"}));
}

TEST_F(UiBaseTest, AlphaGoesToTheGroupElseOnlyToTheRenderer) {
    auto element = make();
    element->object()->addComponent<Engine::UI::Image>();
    auto child = Engine::UI::RectTransform::createObject("Child", element->getObject());
    auto childImage = child->addComponent<Engine::UI::Image>();
    // With no CanvasGroup on the object, the value reaches the element's own renderer and the
    // child's image stays at 1.0. Once a group is added, the next setAlpha writes to it and
    // getAlpha answers with the same 0.6.
    element->setAlpha(0.3f);
    EXPECT_FLOAT_EQ(element->getCanvasRenderer()->getAlpha(), 0.3f);
    EXPECT_FLOAT_EQ(childImage->canvasRenderer()->getAlpha(), 1.0f);
    auto group = element->object()->addComponent<Engine::UI::CanvasGroup>();
    element->setAlpha(0.6f);
    EXPECT_FLOAT_EQ(group->getAlpha(), 0.6f);
    EXPECT_FLOAT_EQ(element->getAlpha(), 0.6f);
}

TEST_F(UiBaseTest, GlobalSettersPutTheDepthAtZero) {
    auto element = make();
    auto& rect = element->getRectTransform();
    Engine::Vector3 p = rect.getPosition();
    // Moves the rectangle off depth zero first; otherwise the check on z would pass even if
    // setGlobalX left the depth alone.
    rect.setPosition({p.x, p.y, 5.0f});
    element->setGlobalX(100.0f);
    EXPECT_FLOAT_EQ(rect.getPosition().x, 100.0f);
    EXPECT_FLOAT_EQ(rect.getPosition().z, 0.0f);
}

TEST_F(UiBaseTest, DestroyRunsTheHookThenTheCallbackAndRefusesAfterwards) {
    auto element = make();
    element->setDestroyEvent([&](Game::UI::Base&) { element->log.push_back("destroyEvent"); });
    scene.host().step(0.1f);
    element->log.clear();
    element->destroy(false);
    scene.host().step(0.1f);
    EXPECT_EQ(element->log, (std::vector<std::string>{"hook destroy", "destroyEvent"}));
    // Only the element is held now: its object and rectangle are freed.
    TestSupport::LogCapture logs;
    // The shared_ptr keeps the C++ object alive, so calls on it are still valid but are refused.
    // Getters fall back to fixed values: 0 for the width and 1 for the alpha, not the 0.5 just
    // passed in.
    element->show(false);
    element->setPos({1, 2});
    EXPECT_FLOAT_EQ(element->getWidth(), 0.0f);
    element->setAlpha(0.5f);
    EXPECT_FLOAT_EQ(element->getAlpha(), 1.0f);
    // One error for each of the five calls since the capture began: show, setPos, getWidth,
    // setAlpha and getAlpha. Getters log too, so another call above changes this count.
    EXPECT_EQ(logs.count(Engine::Log::Type::error), 5u);
    EXPECT_TRUE(logs.contains("show on destroyed element \"Element\" refused", Engine::Log::Type::error));
    EXPECT_TRUE(logs.contains("setPos on destroyed element \"Element\" refused", Engine::Log::Type::error));
}

} // namespace

/*
 * Runs an animated UI element through its show and hide cycle and compares the exact order of what
 * it reports. A logging subclass writes its protected hooks into a list, the fixture adds
 * callbacks that write into the same list, and the tests step the scene by fixed frames and
 * compare the result. Further tests cover reversing a show half-way, turning a configured time
 * into a playback speed, repeated calls, permanent hiding and bad animation tables. An element
 * needs a step to play its starting state, so tests step first and clear the log before the part
 * they measure.
 */
#include "ui/anim/Base.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Object.h"
#include "support/LogCapture.h"
#include "support/UiElements.h"
#include "support/UiScene.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::Enums::UI::Anim::VisibilityState;
using Game::Types::UI::Anim::AnimDesc;
using Game::Types::UI::Anim::SpeedInfo;
using Element = Game::UI::Anim::Base;

// A quarter is exact in binary, so sums of steps print as clean values such as 0.75 and the logs
// can be compared as strings. It is also the length of the Shown and Hidden clips, which therefore
// start and end within a single step.
constexpr float dt = 0.25f;

// Stream formatting drops trailing zeros, so 1.0f becomes "1" and 0.25f becomes "0.25"; the
// expected logs rely on that form.
std::string num(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// Logs its state-machine hooks; the tests log the callbacks into the same list.
class LoggingElement final : public Element {
public:
    using Element::Element;
    using Element::playAnim;
    std::vector<std::string> log;

protected:
    // The suffix " starting" marks an animation played to enter the initial state, which sets it
    // apart from one requested later.
    void onAnimStartedEvent(const std::string& name, float required, bool isStarting) override {
        log.push_back("hook started " + name + " " + num(required) + (isStarting ? " starting" : ""));
    }
    void onAnimUpdateEvent(const std::string& name, float elapsed, float, bool) override {
        log.push_back("hook update " + name + " " + num(elapsed));
    }
    void onAnimSignalEvent(const std::string& name, const std::string& event, float elapsed, float, bool) override {
        log.push_back("hook signal " + name + " " + event + " " + num(elapsed));
    }
    void onAnimEndedEvent(const std::string& name, float required, bool isStarting) override {
        log.push_back("hook ended " + name + " " + num(required) + (isStarting ? " starting" : ""));
    }
};

// Show carries a signal, "mark", at 0.5 of its one second. Pulse is left out of the table in
// animations(), as it is used just by the test that builds a description directly.
std::shared_ptr<Engine::Anim::AnimatorController> controller() {
    auto c = std::make_shared<Engine::Anim::AnimatorController>();
    c->addClip(TestSupport::elementClip("Shown", dt));
    c->addClip(TestSupport::elementClip("Hidden", dt));
    c->addClip(TestSupport::elementClip("Show", 1.0f, "mark", 0.5f));
    c->addClip(TestSupport::elementClip("Hide", 1.0f));
    c->addClip(TestSupport::elementClip("Pulse", 0.6f));
    return c;
}

// Each entry holds the name used by the element, the clip name and a time in seconds. A time of 0
// means the clip's own length, so only a non-zero showTime changes the speed of Show.
std::vector<AnimDesc> animations(float showTime = 0.0f) {
    return {{"Shown", "Shown", 0.0f}, {"Hidden", "Hidden", 0.0f}, {"Show", "Show", showTime}, {"Hide", "Hide", 0.0f}};
}

class AnimBaseTest : public ::testing::Test {
protected:
    // Attaches the callbacks before any step, so that those raised by the starting animation are
    // logged too.
    std::shared_ptr<LoggingElement> make(Element::Settings settings) {
        auto e = TestSupport::makeElement<LoggingElement>(scene.canvasObject(), "Element", {0, 0}, {100, 100}, controller(),
                                                          std::move(settings));
        // The callbacks hold a plain pointer to a member of the element, so they must not run
        // after it is gone. Capturing the shared pointer instead would make the element keep
        // itself alive through its own callbacks.
        auto* log = &e->log;
        // The label is kept as a bare pointer, so pass string literals, which outlive the
        // callbacks.
        auto named = [log](const char* what) {
            return [log, what](Element&, const std::string& name, float t) { log->push_back(std::string(what) + " " + name + " " + num(t)); };
        };
        e->setShowAnimStartedEvent(named("cb showStarted"));
        e->setShowAnimEndedEvent(named("cb showEnded"));
        e->setHideAnimStartedEvent(named("cb hideStarted"));
        e->setHideAnimEndedEvent(named("cb hideEnded"));
        e->setShowAnimUpdateEvent([log](Element&, const std::string& n, float el, float) { log->push_back("cb showUpdate " + n + " " + num(el)); });
        e->setShowAnimSignalEvent([log](Element&, const std::string& n, const std::string& ev, float, float) {
            log->push_back("cb showSignal " + n + " " + ev);
        });
        e->setHideAnimUpdateEvent([log](Element&, const std::string& n, float el, float) { log->push_back("cb hideUpdate " + n + " " + num(el)); });
        e->setShowEvent([log](Game::UI::Base&) { log->push_back("cb showEvent"); });
        e->setHideEvent([log](Game::UI::Base&) { log->push_back("cb hideEvent"); });
        return e;
    }
    static Element::Settings startingIn(VisibilityState state, float showTime = 0.0f) {
        Element::Settings settings;
        settings.animations = animations(showTime);
        settings.animVisibilityState = state;
        return settings;
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene.host().step(dt);
    }

    TestSupport::UiScene scene;
};

// Entering the initial state raises hooks but no callbacks. The first step plays the whole Hidden
// clip, and the object stays active until the step after it.
TEST_F(AnimBaseTest, StartingHiddenPlaysHiddenSilentlyAndSwitchesOffAtTheNextStep) {
    auto e = make(startingIn(VisibilityState::hidden));
    step();
    EXPECT_EQ(e->log, (std::vector<std::string>{"hook started Hidden 0.25 starting", "hook ended Hidden 0.25 starting"}));
    EXPECT_TRUE(e->object()->isActiveSelf());
    step();
    EXPECT_FALSE(e->object()->isActiveSelf());
    EXPECT_EQ(e->getVisibilityState(), Game::Enums::UI::VisibilityState::hidden);
    EXPECT_EQ(e->getAnimVisibilityState(), VisibilityState::hidden);
}

TEST_F(AnimBaseTest, ShowBeforeStartPlaysShownWithCallbacksAndRestTimeZero) {
    auto e = make(startingIn(VisibilityState::hidden));
    // Called before the first step, this replaces the configured hidden start: Shown is played and
    // Hidden does not appear in the log. The argument false asks for callbacks, which get a time
    // of 0 while the hooks get the clip's 0.25.
    e->show(false);
    step();
    EXPECT_EQ(e->log, (std::vector<std::string>{"hook started Shown 0.25 starting", "cb showStarted Shown 0",
                                                "hook ended Shown 0.25 starting", "cb showEvent", "cb showEnded Shown 0"}));
    EXPECT_EQ(e->getAnimVisibilityState(), VisibilityState::shown);
}

// One run with callbacks and one with them skipped. The flag silences callbacks alone; the hooks
// must come in the same order either way.
struct OrderCase {
    const char* what;
    bool isSkipEvent;
    std::vector<std::string> show;
    std::vector<std::string> hide;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.what; }

// Deriving from the fixture as well as the parameter interface lets the parameterised tests use
// make() and step().
class AnimBaseOrderTest : public AnimBaseTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(AnimBaseOrderTest, OneAppearanceAndOneDisappearanceRaiseHooksThenCallbacksInOrder) {
    const auto& c = GetParam();
    auto e = make(startingIn(VisibilityState::hidden));
    // One step plays the hidden start and the next switches the object off, so the show below has
    // to switch it on again.
    step(2);
    ASSERT_FALSE(e->object()->isActiveSelf());
    e->log.clear();
    e->showAnim(c.isSkipEvent);
    // The state changes and the object is active within the call itself, before any step.
    EXPECT_EQ(e->getAnimVisibilityState(), VisibilityState::showing);
    EXPECT_TRUE(e->object()->isActiveSelf());
    // Four steps of 0.25 cover the one-second clip: the start is logged, then updates at 0.25, 0.5
    // and 0.75, then the end.
    step(4);
    EXPECT_EQ(e->log, c.show);
    EXPECT_EQ(e->getAnimVisibilityState(), VisibilityState::shown);
    EXPECT_EQ(e->getVisibilityState(), Game::Enums::UI::VisibilityState::shown);

    e->log.clear();
    e->hideAnim(c.isSkipEvent);
    EXPECT_EQ(e->getAnimVisibilityState(), VisibilityState::hiding);
    step(4);
    EXPECT_EQ(e->log, c.hide);
    EXPECT_EQ(e->getAnimVisibilityState(), VisibilityState::hidden);
    // As with the hidden start, the object outlives the end of the animation by one step, so the
    // end handlers run on an active object.
    EXPECT_TRUE(e->object()->isActiveSelf());
    step();
    EXPECT_FALSE(e->object()->isActiveSelf());
}

// The signal set at 0.5 is logged with an elapsed time of 0.25 and ahead of the 0.5 update,
// because the element steps before its animator in a frame and still holds the previous time. At
// the end, the general show or hide event comes between the ended hook and the ended callback. The
// case names become test names, so they must be plain letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimBaseOrderTest,
    ::testing::Values(
        OrderCase{"withCallbacks", false,
                  {"hook started Show 1", "cb showStarted Show 1", "hook update Show 0.25", "cb showUpdate Show 0.25",
                   "hook signal Show mark 0.25", "cb showSignal Show mark", "hook update Show 0.5", "cb showUpdate Show 0.5",
                   "hook update Show 0.75", "cb showUpdate Show 0.75", "hook ended Show 1", "cb showEvent", "cb showEnded Show 1"},
                  {"hook started Hide 1", "cb hideStarted Hide 1", "hook update Hide 0.25", "cb hideUpdate Hide 0.25",
                   "hook update Hide 0.5", "cb hideUpdate Hide 0.5", "hook update Hide 0.75", "cb hideUpdate Hide 0.75",
                   "hook ended Hide 1", "cb hideEvent", "cb hideEnded Hide 1"}},
        OrderCase{"skipped", true,
                  {"hook started Show 1", "hook update Show 0.25", "hook signal Show mark 0.25", "hook update Show 0.5",
                   "hook update Show 0.75", "hook ended Show 1"},
                  {"hook started Hide 1", "hook update Hide 0.25", "hook update Hide 0.5", "hook update Hide 0.75",
                   "hook ended Hide 1"}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

// expectedPos is one minus the part of Show already played. Two frames of 0.1 reach 0.2 of the
// one-second clip, so Hide must take over at 0.8.
struct ReversalCase {
    const char* what;
    float frameTime;
    int frames;
    float expectedPos;
};

void PrintTo(const ReversalCase& c, std::ostream* out) { *out << c.what; }

class AnimBaseReversalTest : public AnimBaseTest, public ::testing::WithParamInterface<ReversalCase> {};

TEST_P(AnimBaseReversalTest, HideAnimDuringShowTakesOverAtTheMirroredPoint) {
    const auto& c = GetParam();
    auto e = make(startingIn(VisibilityState::hidden));
    step(2);
    e->showAnim(false);
    // Uses the case's own frame time instead of the fixture's dt, to stop Show at the wanted
    // point.
    for (int i = 0; i < c.frames; ++i) scene.host().step(c.frameTime);
    auto* animator = e->getAnimator();
    ASSERT_NEAR(animator->getNormalizedTime(0), 1.0f - c.expectedPos, 1e-4f);
    e->log.clear();
    e->hideAnim(false);
    // The switch happens inside hideAnim, with no step between, and starting at the mirrored point
    // keeps the element from jumping to the fully shown pose.
    EXPECT_EQ(animator->getCurrentStateName(0), "Hide");
    EXPECT_NEAR(animator->getNormalizedTime(0), c.expectedPos, 1e-4f);
    // Started part-way, the clip still says it started: the hide-start handlers run, hook
    // then callback (the element's own step of that frame came first, still animating).
    scene.host().step(c.frameTime);
    auto started = std::find(e->log.begin(), e->log.end(), "hook started Hide 1");
    // Both asserts protect the dereference of the following entry if the start is missing or is
    // the last line of the log.
    ASSERT_NE(started, e->log.end());
    ASSERT_NE(started + 1, e->log.end());
    EXPECT_EQ(*(started + 1), "cb hideStarted Hide 1");
}

INSTANTIATE_TEST_SUITE_P(Cases, AnimBaseReversalTest,
                         ::testing::Values(ReversalCase{"fromHalf", 0.25f, 2, 0.5f}, ReversalCase{"fromAFifth", 0.1f, 2, 0.8f}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

// Speed is the clip length divided by the configured time: a one-second clip in 0.5 s plays at 2
// and needs 0.5 s. A time of 0 keeps speed 1 and the clip's length.
struct TimeCase {
    const char* what;
    float descTime;
    float expectedSpeed;
    float expectedRequired;
};

void PrintTo(const TimeCase& c, std::ostream* out) { *out << c.what; }

class AnimBaseTimeTest : public AnimBaseTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(AnimBaseTimeTest, TheConfiguredTimeSetsSpeedAndRequiredTime) {
    const auto& c = GetParam();
    auto e = make(startingIn(VisibilityState::hidden, c.descTime));
    step(2);
    e->showAnim(false);
    EXPECT_FLOAT_EQ(e->getAnimator()->getFloat("speed"), c.expectedSpeed);
    EXPECT_FLOAT_EQ(e->getAnimationRequiredTime(), c.expectedRequired);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnimBaseTimeTest,
                         ::testing::Values(TimeCase{"clipLength", 0.0f, 1.0f, 1.0f}, TimeCase{"half", 0.5f, 2.0f, 0.5f}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

// A speed divides the configured time, 0.6 / 2 = 0.3, while a time is returned as given. Going the
// other way, asking for 0.3 s sets the animator's speed to 0.6 / 0.3 = 2.
TEST_F(AnimBaseTest, SpeedInfoGivesTheTimeOrDividesTheConfiguredOne) {
    auto object = Engine::Object::create("Machine");
    auto animator = object->addComponent<Engine::Anim::Animator>();
    animator->setController(controller());
    Game::Types::UI::Anim::InternalAnimDesc pulse(*animator, "Pulse", 0.6f);
    EXPECT_FLOAT_EQ(pulse.getTime(SpeedInfo::speed(2.0f)), 0.3f);
    EXPECT_FLOAT_EQ(pulse.getTime(SpeedInfo::time(0.25f)), 0.25f);
    pulse.setSpeed(*animator, SpeedInfo::time(0.3f));
    EXPECT_FLOAT_EQ(animator->getFloat("speed"), 2.0f);
    // A clip that the controller does not have gives zero length and time instead of throwing.
    Game::Types::UI::Anim::InternalAnimDesc missing(*animator, "Nope", 0.0f);
    EXPECT_FLOAT_EQ(missing.getLength(), 0.0f);
    EXPECT_FLOAT_EQ(missing.getTime(), 0.0f);
}

TEST_F(AnimBaseTest, RepeatedShowAnimOrHideAnimRaisesNothing) {
    auto e = make(startingIn(VisibilityState::shown));
    step(2);
    e->log.clear();
    e->showAnim(false);
    step();
    EXPECT_TRUE(e->log.empty());
    e->hideAnim(false);
    // One step is a quarter of Hide, so the second hideAnim arrives while the element is still
    // hiding, not yet hidden.
    step();
    e->log.clear();
    e->hideAnim(false);
    EXPECT_TRUE(e->log.empty());
}

TEST_F(AnimBaseTest, HiddenImmediatelyAndForeverIgnoresShowAndHideButNotShowAnim) {
    auto e = make(startingIn(VisibilityState::shown));
    step(2);
    // Takes effect within the call, without an animation or a step. After it show and hide do
    // nothing, yet showAnim still brings the element back.
    e->hideImmediatelyAndForever();
    EXPECT_FALSE(e->object()->isActiveSelf());
    EXPECT_EQ(e->getAnimVisibilityState(), VisibilityState::hidden);
    e->log.clear();
    e->show(false);
    e->hide(false);
    step();
    EXPECT_TRUE(e->log.empty());
    EXPECT_FALSE(e->object()->isActiveSelf());
    e->showAnim(false);
    EXPECT_TRUE(e->object()->isActiveSelf());
    step();
    EXPECT_EQ(e->log.front(), "hook started Show 1");
}

TEST_F(AnimBaseTest, PlayingANameNotInTheTableFailsNamingElementAndAnimation) {
    auto e = make(startingIn(VisibilityState::shown));
    step();
    try {
        e->playAnim("Spin", 0.0f, false);
        // Makes the test fail if nothing is thrown; an exception of another type would pass the
        // handler and fail the test as well.
        FAIL() << "no failure";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("\"Element\""), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("\"Spin\""), std::string::npos);
    }
}

// The two faults differ in weight: a repeated name is logged as an exception that stops the start,
// a missing clip as an error. The exception does not escape from step(), so it has to be looked
// for in the log.
TEST_F(AnimBaseTest, ANameListedTwiceFailsTheStartAndAMissingClipIsLogged) {
    // Has to exist before the element is made and stepped in order to catch what the start logs.
    TestSupport::LogCapture logs;
    auto settings = startingIn(VisibilityState::shown);
    settings.animations.push_back({"Spin", "NoSuchClip", 0.0f});
    settings.animations.push_back({"Show", "Show", 0.0f});
    auto e = make(settings);
    step();
    EXPECT_TRUE(logs.contains("\"Element\" lists the animation \"Show\" twice", Engine::Log::Type::exception));
    EXPECT_TRUE(logs.contains("\"Element\": the animation \"Spin\" has no clip \"NoSuchClip\"", Engine::Log::Type::error));
}

} // namespace

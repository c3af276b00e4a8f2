/*
 * Steps a host by fixed frames and compares the events an animator raises, with their frame
 * numbers, against hand-worked lists. The fixture puts an animator and a recorder on one object
 * and gives the controller a one-second clip "Show" with a mark in its middle. A test calls play
 * and then steps the host; during the step the clip time advances, events reach the recorder, and
 * tracks write to the element and its children. Further cases cover odd speeds, states that cannot
 * play, inactive objects, loops, changes of state from a handler, and a coroutine that awaits the
 * events.
 */
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/AnimRecorder.h"
#include "support/CaseNames.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Engine::Anim::AnimationClip;
using Engine::Anim::Animator;
using Engine::Anim::AnimatorController;
using Engine::Anim::Track;
using Signal = TestSupport::AnimRecorder::Signal;

// A quarter is exact in binary, so the added-up times hit 0.5 and 1.0 without rounding. With
// another step the frame numbers expected below could shift.
constexpr float dt = 0.25f;

// Puts the mark at half the length: 0.5 for the default clip, 0.25 for a clip of 0.5. With length
// 0 the start, mark and end all fall at time 0.
std::shared_ptr<AnimationClip> markedClip(const char* name, float length = 1.0f) {
    auto clip = std::make_shared<AnimationClip>(name, length);
    clip->addStartedAndEnded();
    clip->addSignal(length / 2.0f, "mark");
    return clip;
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        object = Engine::Object::create("Element");
        animator = object->addComponent<Animator>();
        recorder = object->addComponent<TestSupport::AnimRecorder>();
        controller = std::make_shared<AnimatorController>();
        controller->addClip(markedClip("Show"));
        animator->setController(controller);
    }

    // Declared first, so it exists before SetUp creates objects and is destroyed after the
    // pointers below are released.
    Engine::Host host;
    std::shared_ptr<Engine::Object> object;
    std::shared_ptr<Animator> animator;
    std::shared_ptr<TestSupport::AnimRecorder> recorder;
    std::shared_ptr<AnimatorController> controller;
};

struct SpeedCase {
    const char* name;
    float speed;
    std::vector<Signal> expected;
};

class AnimatorSpeedTest : public AnimatorTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(AnimatorSpeedTest, EventsFireInOrderAtTheirFrames) {
    host.step(dt);  // frame 1: starts run
    animator->setFloat("speed", GetParam().speed);
    // At speed 1 a frame moves the clip by 0.25, so the mark at 0.5 falls in frame 3 and the end
    // in frame 5. At speed 2 a frame moves it by 0.5: frame 2 already holds both start and mark,
    // and frame 3 the end.
    animator->play("Show", 0, 0.0f);
    // Six frames, more than either speed needs, so an event that fired again after the end would
    // show up in the list.
    host.runFor(1.5f, dt);
    EXPECT_EQ(recorder->signals, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Speeds, AnimatorSpeedTest,
                         ::testing::Values(
                             // Played between frames 1 and 2: frame 2 covers [0, 0.25], frame 3 (0.25, 0.5], ...
                             SpeedCase{"NormalSpeed", 1.0f, {{2, "started"}, {3, "event:mark"}, {5, "ended"}}},
                             SpeedCase{"DoubleSpeed", 2.0f, {{2, "started"}, {2, "event:mark"}, {3, "ended"}}}),
                         TestSupport::CaseName());

TEST_F(AnimatorTest, PlayedFromAnUpdateStartsInTheSameFrame) {
    struct Player : Engine::Component {
        std::shared_ptr<Animator> animator;
        void onUpdate(float) override {
            if (animator) animator->play("Show");
            // Dropping the pointer makes this a single play; otherwise each update would ask for
            // the state again.
            animator.reset();
        }
    };
    object->addComponent<Player>()->animator = animator;
    host.step(dt);  // the player plays in its update; the animation stage of this frame fires started
    ASSERT_FALSE(recorder->signals.empty());
    EXPECT_EQ(recorder->signals.front(), (Signal{1, "started"}));
}

TEST_F(AnimatorTest, AClipStartedMidwayStillFiresStarted) {
    // The start at 0.6 lies past the mark at 0.5, so the mark is skipped while started still
    // fires. Two steps lead to 0.85 and then past the end, where the normalised time is held at 1.
    animator->play("Show", 0, 0.6f);
    host.runFor(1.0f, dt);
    EXPECT_EQ(recorder->names(), (std::vector<std::string>{"started", "ended"}));
    EXPECT_FLOAT_EQ(animator->getNormalizedTime(), 1.0f);
}

TEST_F(AnimatorTest, NormalisedTimeFollowsThePlaybackSoAHideCanTakeOverMidway) {
    animator->play("Show");
    host.step(dt);
    host.step(dt);
    EXPECT_FLOAT_EQ(animator->getNormalizedTime(), 0.5f);
    EXPECT_EQ(animator->getCurrentStateName(), "Show");
    EXPECT_TRUE(animator->isPlaying());
}

// A play that cannot run normally: an unknown state or an unusable speed. Code that waits for the
// end of an animation relies on started and ended still arriving.
struct DegenerateCase {
    const char* label;
    const char* state;
    float speed;
};

class AnimatorDegenerateTest : public AnimatorTest, public ::testing::WithParamInterface<DegenerateCase> {};

TEST_P(AnimatorDegenerateTest, FiresStartedThenEndedAtOnceWithAnError) {
    // Registered for all cases although only "zeroLength" plays it. "Hide" is deliberately absent
    // from the controller, which makes it the missing state.
    controller->addClip(markedClip("Zero", 0.0f));
    TestSupport::LogCapture log;
    animator->setFloat("speed", GetParam().speed);
    animator->play(GetParam().state);
    EXPECT_TRUE(log.contains(GetParam().state, Engine::Log::Type::error));
    EXPECT_TRUE(recorder->signals.empty());  // nothing inside play itself
    host.step(dt);
    EXPECT_EQ(recorder->signals, (std::vector<Signal>{{1, "started"}, {1, "ended"}}));
    // Four more frames must add nothing: the substitute start and end are delivered once and the
    // animator is then idle.
    host.runFor(1.0f, dt);
    EXPECT_EQ(recorder->signals.size(), 2u);
    EXPECT_FALSE(animator->isPlaying());
}

// The labels become part of the test names, where GoogleTest accepts only letters, digits and
// underscores, hence "zeroSpeed" without a blank.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorDegenerateTest,
    ::testing::Values(DegenerateCase{"missing", "Hide", 1.0f}, DegenerateCase{"zeroSpeed", "Show", 0.0f},
                      DegenerateCase{"nan", "Show", std::numeric_limits<float>::quiet_NaN()},
                      DegenerateCase{"infinite", "Show", std::numeric_limits<float>::infinity()},
                      DegenerateCase{"negative", "Show", -1.0f},
                      // An element sets speed = length / time; a clip of length 0 gives 0 / 0.
                      DegenerateCase{"zeroLength", "Zero", std::nanf("")}),
    [](const auto& testCase) { return testCase.param.label; });

TEST_F(AnimatorTest, AZeroLengthClipAtSpeedOneStartsAndEndsInOneStep) {
    auto zero = std::make_shared<AnimationClip>("Zero", 0.0f);
    // The events share time 0, so they are added in the order they are expected to fire.
    // markedClip would add its mark after ended.
    zero->addEvent(0.0f, Engine::Anim::ClipEvent::Kind::started).addSignal(0.0f, "mark");
    zero->addEvent(0.0f, Engine::Anim::ClipEvent::Kind::ended);
    controller->addClip(zero);
    TestSupport::LogCapture log;
    animator->play("Zero");
    host.step(dt);
    EXPECT_EQ(recorder->names(), (std::vector<std::string>{"started", "event:mark", "ended"}));
    EXPECT_EQ(log.count(Engine::Log::Type::error), 0u);
}

TEST_F(AnimatorTest, WithoutAControllerEveryPlayIsANoOp) {
    // With no controller even an unknown state is silent, while with one the same call logs an
    // error and still delivers started and ended.
    animator->setController(nullptr);
    TestSupport::LogCapture log;
    animator->play("Show");
    animator->play("Missing");
    host.runFor(1.0f, dt);
    EXPECT_TRUE(recorder->signals.empty());
    EXPECT_TRUE(log.entries().empty());
    EXPECT_FALSE(animator->isPlaying());
}

TEST_F(AnimatorTest, AnInactiveObjectHoldsItsEventsUntilItIsOnAgain) {
    animator->play("Show");
    host.step(dt);
    object->setActive(false);
    // Eight frames pass while the object is off, twice the length of the clip. Clip time has to
    // stand still at 0.25, or the mark and the end would be lost or fire in the wrong order.
    host.runFor(2.0f, dt);
    EXPECT_EQ(recorder->names(), (std::vector<std::string>{"started"}));
    object->setActive(true);
    host.runFor(1.0f, dt);
    EXPECT_EQ(recorder->names(), (std::vector<std::string>{"started", "event:mark", "ended"}));
}

TEST_F(AnimatorTest, AStatePlayedFromAnEventHandlerStartsAtTheNextStep) {
    controller->addClip(markedClip("Hide", 0.5f));
    recorder->onSignal = [&](const std::string& what) {
        // "Hide" raises the same mark, so the state name is checked too; without that check its
        // own mark would ask for "Hide" again.
        if (what == "event:mark" && animator->getCurrentStateName() == "Show") animator->play("Hide");
    };
    animator->play("Show");
    // "Show" reaches its mark in frame 2 and the handler plays "Hide" there. Frame 3 takes the new
    // clip from 0 to 0.25, which holds its start and mark, and frame 4 brings it to its end at
    // 0.5.
    host.runFor(1.5f, dt);
    // The rest of "Show" (its ended) never fires: the new state took the layer.
    EXPECT_EQ(recorder->signals,
              (std::vector<Signal>{{1, "started"}, {2, "event:mark"}, {3, "started"}, {3, "event:mark"}, {4, "ended"}}));
}

TEST_F(AnimatorTest, ALoopingClipFiresItsEventsOnEveryPass) {
    auto loop = std::make_shared<AnimationClip>("Idle", 0.5f, true);
    loop->addSignal(0.25f, "beat");
    controller->addClip(loop);
    animator->play(Animator::stringToHash("Idle"));
    host.runFor(1.5f, dt);
    EXPECT_EQ(recorder->names(), (std::vector<std::string>{"event:beat", "event:beat", "event:beat"}));
    // The normalised time counts whole passes and does not wrap: 1.5 seconds over a clip of 0.5
    // gives 3. Code that wants the position within a pass must take the fraction.
    EXPECT_FLOAT_EQ(animator->getNormalizedTime(), 3.0f);
    EXPECT_TRUE(animator->isPlaying());
}

TEST_F(AnimatorTest, AChildTrackSwitchesTheChildAndTheOffsetTrackMovesTheElement) {
    auto letter = Engine::Object::create("Letter", object);
    letter->setActive(false);
    auto open = std::make_shared<AnimationClip>("Open", 0.5f);
    open->addStartedAndEnded();
    open->addTrack(Track("Letter", Track::Property::active, {{0.0f, {0.0f}}, {0.5f, {1.0f}}}));
    open->addTrack(Track("", Track::Property::offset, {{0.0f, {0.0f, 0.0f}}, {0.5f, {10.0f, -20.0f}}}));
    // No such child exists. The track must not stop the other tracks of the clip from being
    // applied.
    open->addTrack(Track("Missing/Child", Track::Property::active, {{0.0f, {1.0f}}}));
    controller->addClip(open);
    animator->play("Open");
    host.step(dt);
    // Halfway, the active track lies between keys 0 and 1 and the child is still off; it turns on
    // at the second key. The offset is interpolated instead, so x is half of 10.
    EXPECT_FALSE(letter->isActiveSelf());
    EXPECT_FLOAT_EQ(animator->getOffset().x, 5.0f);
    host.step(dt);
    EXPECT_TRUE(letter->isActiveSelf());
    EXPECT_EQ(animator->getOffset(), (Engine::Vector2{10.0f, -20.0f}));
}

TEST_F(AnimatorTest, TracksDriveAlphaScaleAndColourOfTheElementAndItsChildren) {
    auto group = object->addComponent<Engine::UI::CanvasGroup>();
    auto background = Engine::Object::create("Background", object);
    auto image = background->addComponent<Engine::UI::Image>();
    auto frame = Engine::UI::RectTransform::createObject("Frame", object);
    auto icon = Engine::Object::create("Icon", frame)->addComponent<Engine::UI::Image>();
    auto pulse = std::make_shared<AnimationClip>("Pulse", 0.5f);
    pulse->addStartedAndEnded();
    pulse->addTrack(Track("", Track::Property::alpha, {{0.0f, {0.0f}}, {0.5f, {1.0f}}}));
    // The same alpha property lands in different places: the element has a CanvasGroup and gets it
    // there, while the icon has an Image and gets it on its canvas renderer.
    pulse->addTrack(Track("Frame/Icon", Track::Property::alpha, {{0.0f, {1.0f}}, {0.5f, {0.0f}}}));
    pulse->addTrack(Track("Frame", Track::Property::localScale, {{0.0f, {1.0f, 1.0f, 1.0f}}, {0.5f, {2.0f, 3.0f, 1.0f}}}));
    pulse->addTrack(Track("Background", Track::Property::color, {{0.0f, {1.0f, 0.0f, 0.0f, 1.0f}}, {0.5f, {0.0f, 0.0f, 1.0f, 0.5f}}}));
    controller->addClip(pulse);
    animator->play("Pulse");
    host.step(dt);
    EXPECT_FLOAT_EQ(group->getAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(icon->canvasRenderer()->getAlpha(), 0.5f);
    // Halfway values are the means of the two keys: 1 and 2 give 1.5, 1 and 3 give 2. In the
    // colour below, alpha 1 and 0.5 give 0.75.
    EXPECT_EQ(Engine::UI::RectTransform::of(frame)->getLocalScale(), (Engine::Vector3{1.5f, 2.0f, 1.0f}));
    EXPECT_EQ(image->getColor(), (Engine::Color{0.5f, 0.0f, 0.5f, 0.75f}));
    host.step(dt);
    EXPECT_FLOAT_EQ(group->getAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(icon->canvasRenderer()->getAlpha(), 0.0f);
    // Once the clip has ended it lets go: code may set the values again.
    group->setAlpha(0.25f);
    // A clip that still wrote its last key would put the alpha back to 1 in this step.
    host.step(dt);
    EXPECT_FLOAT_EQ(group->getAlpha(), 0.25f);
}

TEST_F(AnimatorTest, UnknownParametersAndLayersAreRefusedWithAMessage) {
    TestSupport::LogCapture log;
    animator->setFloat("tempo", 2.0f);
    EXPECT_FLOAT_EQ(animator->getFloat("tempo"), 0.0f);
    EXPECT_TRUE(log.contains("tempo", Engine::Log::Type::warning));
    // layerCount is the first index past the valid layers. The step below shows that the refused
    // play left nothing waiting to fire.
    animator->play("Show", Animator::layerCount);
    EXPECT_TRUE(log.contains("layer", Engine::Log::Type::error));
    host.step(dt);
    EXPECT_TRUE(recorder->signals.empty());
}

} // namespace

TEST_F(AnimatorTest, AFlowAwaitsTheEndOfAStateAndItsClipSignals) {
    // The lambda captures nothing and takes the animator by reference, so the coroutine does not
    // depend on the closure object, but the animator must outlive it.
    auto waitShow = [](Animator& element) -> Engine::Async<std::string> {
        std::string seen;
        for (;;) {
            auto event = co_await element.getClipEvent().next();
            if (event.kind == Engine::Anim::ClipEvent::Kind::signal) seen = event.name;
            if (event.kind == Engine::Anim::ClipEvent::Kind::ended) break;
        }
        // The wait for the state end begins only after the clip's ended event was seen, so the
        // state end has to be raised after that event for the flow to catch it.
        std::string ended = co_await element.getStateEndEvent().next();
        co_return seen + " then " + ended;
    };
    host.step(dt);
    animator->play("Show", 0, 0.0f);
    auto shown = waitShow(*animator);
    // Three frames bring the clip to 0.75, past the mark but before the end. The next run reaches
    // 1.0 in its first frame.
    host.runFor(0.75f, dt);
    EXPECT_FALSE(shown.isDone());
    host.runFor(0.5f, dt);
    ASSERT_TRUE(shown.isDone());
    EXPECT_EQ(shown.result(), "mark then Show");
    // A finished flow must leave no waiter registered on the event.
    EXPECT_EQ(animator->getStateEndEvent().getWaiterCount(), 0u);
}

/*
 * Drives a skeleton animation through fixed host steps and checks when completions and user events
 * are reported. The skeleton data is parsed from a small JSON text, and the fixture's handlers
 * turn each signal into a string that begins with the frame number. Tests set an animation on
 * track 0, run the host and compare the list. They also change things while signals are being
 * delivered, by removing handlers or setting the next animation, and end with a coroutine that
 * awaits the same signals.
 */
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::Anim::SkeletonAnimation;
using Engine::Anim::SkeletonData;
using Engine::Anim::TrackEntry;

// An eighth is exact in binary, so the durations are met without rounding: 0.5 seconds are four
// frames, and the event at 0.375 falls in frame 3.
constexpr float dt = 0.125f;

// "OnPrize" has no events key, so the parser has to accept an animation without one.
std::shared_ptr<const SkeletonData> chestData() {
    return SkeletonData::parse(R"({"width": 200, "height": 100, "animations": [
        {"name": "appearing", "duration": 0.5, "events": [{"name": "land", "time": 0.375}]},
        {"name": "idle", "duration": 0.5, "events": [{"name": "blink", "time": 0.25}]},
        {"name": "OnPrize", "duration": 0.25}]})",
                               "Chest");
}

class SkeletonAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        object = Engine::Object::create("Chest");
        skeleton = object->addComponent<SkeletonAnimation>();
        skeleton->setSkeletonData(chestData());
        skeleton->addCompleteHandler([this](const TrackEntry& entry) { log("complete:" + entry.getAnimationName()); });
        skeleton->addEventHandler([this](const TrackEntry& entry, const SkeletonData::Event& event) {
            log("event:" + entry.getAnimationName() + "/" + event.name);
        });
    }

    // Runs inside the handlers, so the number is that of the frame being stepped when the signal
    // is delivered.
    void log(const std::string& what) { signals.push_back(std::to_string(host.world().getFrameCount()) + " " + what); }

    Engine::Host host;
    std::shared_ptr<Engine::Object> object;
    std::shared_ptr<SkeletonAnimation> skeleton;
    std::vector<std::string> signals;
};

TEST_F(SkeletonAnimationTest, ALoopingAnimationCompletesOncePerPassWithItsName) {
    auto entry = skeleton->setAnimation(0, "idle", true);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->getAnimationName(), "idle");
    host.runFor(1.5f, dt);  // 12 frames: passes end at frames 4, 8 and 12
    // The blink at 0.25 comes in frame 2 and then every four frames, midway between the
    // completions.
    EXPECT_EQ(signals, (std::vector<std::string>{"2 event:idle/blink", "4 complete:idle", "6 event:idle/blink",
                                                 "8 complete:idle", "10 event:idle/blink", "12 complete:idle"}));
    EXPECT_EQ(entry->getCompletedCount(), 3);
}

TEST_F(SkeletonAnimationTest, UserEventsFireAtTheirTimesAndAOnceAnimationCompletesOnce) {
    skeleton->setAnimation(0, "appearing", false);
    // Eight frames for an animation of four. The spare ones show that it does not complete again,
    // and its entry stays on the track afterwards.
    host.runFor(1.0f, dt);
    EXPECT_EQ(signals, (std::vector<std::string>{"3 event:appearing/land", "4 complete:appearing"}));
    EXPECT_TRUE(skeleton->getCurrent(0)->isComplete());
}

TEST_F(SkeletonAnimationTest, AHandlerThatRemovesItselfIsNotCalledAgain) {
    int calls = 0;
    int otherCalls = 0;
    // The ids are declared ahead because the first lambda captures them by reference: both get
    // their values after it is registered but before it runs.
    SkeletonAnimation::HandlerId self = 0;
    SkeletonAnimation::HandlerId other = 0;
    self = skeleton->addCompleteHandler([&](const TrackEntry&) {
        ++calls;
        EXPECT_TRUE(skeleton->removeCompleteHandler(self));
        // Removed during the same dispatch: not called for this completion either.
        skeleton->removeCompleteHandler(other);
    });
    other = skeleton->addCompleteHandler([&](const TrackEntry&) { ++otherCalls; });
    skeleton->setAnimation(0, "idle", true);
    // Three passes complete in this time, so a handler that stayed registered would be called
    // three times.
    host.runFor(1.5f, dt);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(otherCalls, 0);
    // Removing an id that is already gone returns false and does no harm.
    EXPECT_FALSE(skeleton->removeCompleteHandler(self));
}

TEST_F(SkeletonAnimationTest, ACompleteHandlerCanChainTheNextAnimation) {
    skeleton->addCompleteHandler([&](const TrackEntry& entry) {
        // The name check matters because "idle" completes too, and without it each pass would set
        // "idle" anew.
        if (entry.getAnimationName() == "appearing") skeleton->setAnimation(0, "idle", true);
    });
    skeleton->setAnimation(0, "appearing", false);
    // "appearing" completes in frame 4, so "idle" covers frames 5 to 8, with its blink at 0.25 in
    // frame 6. The fixture's handler was added first and logs the completion.
    host.runFor(1.0f, dt);
    // "idle" starts at the step after the one where "appearing" completed (frame 4).
    EXPECT_EQ(signals, (std::vector<std::string>{"3 event:appearing/land", "4 complete:appearing", "6 event:idle/blink",
                                                 "8 complete:idle"}));
}

TEST_F(SkeletonAnimationTest, ReplacingTheRunningAnimationFiresNothingForIt) {
    skeleton->setAnimation(0, "appearing", false);
    host.step(dt);
    host.step(dt);
    // Two steps have reached 0.25, before the landing at 0.375, so "appearing" has signalled
    // nothing yet. "OnPrize" then lasts two frames and completes in frame 4.
    skeleton->setAnimation(0, "OnPrize", false);
    host.runFor(1.0f, dt);
    EXPECT_EQ(signals, (std::vector<std::string>{"4 complete:OnPrize"}));
}

TEST_F(SkeletonAnimationTest, TheTemplatesAnimationStartsByItself) {
    auto flier = Engine::Object::create("Flier");
    auto animation = flier->addComponent<SkeletonAnimation>();
    animation->setSkeletonData(chestData());
    // No setAnimation call follows: the starting animation has to begin once the host runs. The
    // handlers are added to this new object, as those of the fixture belong to another one.
    animation->setStartingAnimation("appearing", false);
    std::vector<std::string> names;
    animation->addEventHandler([&](const TrackEntry&, const SkeletonData::Event& e) { names.push_back(e.name); });
    animation->addCompleteHandler([&](const TrackEntry& entry) { names.push_back(entry.getAnimationName()); });
    host.runFor(1.0f, dt);
    EXPECT_TRUE(animation->isValid());
    EXPECT_FLOAT_EQ(animation->getSkeletonWidth(), 200.0f);
    EXPECT_FLOAT_EQ(animation->getSkeletonHeight(), 100.0f);
    EXPECT_EQ(names, (std::vector<std::string>{"land", "appearing"}));
}

TEST_F(SkeletonAnimationTest, AnInactiveObjectDoesNotAdvance) {
    skeleton->setAnimation(0, "OnPrize", false);
    // The animation is already set when the object goes off. It neither advances nor completes for
    // eight frames, then completes once after the object is on again.
    object->setActive(false);
    host.runFor(1.0f, dt);
    EXPECT_TRUE(signals.empty());
    object->setActive(true);
    host.runFor(1.0f, dt);
    EXPECT_EQ(signals.size(), 1u);
}

TEST_F(SkeletonAnimationTest, UnknownAnimationsAndTracksGiveNoneWithAnError) {
    TestSupport::LogCapture log;
    EXPECT_EQ(skeleton->setAnimation(0, "dance", true), nullptr);
    EXPECT_TRUE(log.contains("dance", Engine::Log::Type::error));
    // trackCount is the first index past the valid tracks. An unknown name, a bad track and a
    // component without data each return a null entry, which callers must check before use.
    EXPECT_EQ(skeleton->setAnimation(SkeletonAnimation::trackCount, "idle", true), nullptr);
    EXPECT_TRUE(log.contains("track", Engine::Log::Type::error));
    auto empty = Engine::Object::create("Empty")->addComponent<SkeletonAnimation>();
    EXPECT_EQ(empty->setAnimation(0, "idle", true), nullptr);
    EXPECT_FALSE(empty->isValid());
}

} // namespace

TEST_F(SkeletonAnimationTest, AFlowAwaitsACompleteAndAUserEvent) {
    auto waitLanding = [](SkeletonAnimation& chest) -> Engine::Async<std::string> {
        auto [entry, event] = co_await chest.getUserEvent().next();
        // This wait starts after the landing at 0.375, and the completion follows one frame later
        // at 0.5.
        const TrackEntry& completed = co_await chest.getCompleteEvent().next();
        co_return event.name + " then " + completed.getAnimationName();
    };
    skeleton->setAnimation(0, "appearing", false);
    auto landing = waitLanding(*skeleton);
    // Two frames reach 0.25, short of the landing, so the flow is still at its first wait. The
    // next four pass both the landing and the completion.
    host.runFor(0.25f, dt);
    EXPECT_FALSE(landing.isDone());
    host.runFor(0.5f, dt);
    ASSERT_TRUE(landing.isDone());
    EXPECT_EQ(landing.result(), "land then appearing");
}

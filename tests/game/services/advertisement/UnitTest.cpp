#include "services/advertisement/Unit.h"

#include "support/RecordingAdvertising.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::Managers::Advertisement::IUnitEvent;
using Game::Managers::Advertisement::Unit;
using TimerType = Unit::TimerType;

struct RecordingUnitEvent : IUnitEvent {
    void onPreparationRequest(Unit& unit) override { calls.push_back("load " + unit.getID()); }
    void onShowReady(Unit& unit) override { calls.push_back("ready " + unit.getID()); }
    std::vector<std::string> calls;
};

// Frames of one length until the timer fires: the frame it fired in, 0 when it never did.
int frameOfFiring(Unit& unit, RecordingUnitEvent& events, float deltaTime, int maxFrames) {
    for (int frame = 1; frame <= maxFrames; ++frame) {
        unit.update(deltaTime);
        if (!events.calls.empty()) return frame;
    }
    return 0;
}

struct TimerCase {
    const char* name;
    int delay;
    float deltaTime;
    int firingFrame;
};

class UnitTimer : public ::testing::TestWithParam<TimerCase> {};

// Whole seconds, at most one a frame: a delay of 0 fires after one second like a delay of 1,
// and a frame of three seconds counts one.
TEST_P(UnitTimer, FiresOnTheFrameThatCompletesItsSeconds) {
    const TimerCase& c = GetParam();
    TestSupport::ScriptedProvider provider;
    provider.rewardedDelays.init = c.delay;
    RecordingUnitEvent events;
    Unit unit(provider, "R", true, events);
    unit.init();
    EXPECT_TRUE(unit.getIsTimerEnabled());
    EXPECT_EQ(unit.getTimerType(), TimerType::init);
    EXPECT_EQ(unit.getRemainingSeconds(), c.delay);
    EXPECT_EQ(frameOfFiring(unit, events, c.deltaTime, 100), c.firingFrame);
    EXPECT_EQ(events.calls, std::vector<std::string>{"load R"});
    EXPECT_FALSE(unit.getIsTimerEnabled());
    EXPECT_EQ(unit.getRemainingSeconds(), 0);
    // A timer that went off stays off.
    unit.update(5.0f);
    EXPECT_EQ(events.calls.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Delays, UnitTimer,
                         ::testing::Values(TimerCase{"ZeroInQuarters", 0, 0.25f, 4}, TimerCase{"OneInQuarters", 1, 0.25f, 4},
                                           TimerCase{"TwoInQuarters", 2, 0.25f, 8},
                                           TimerCase{"FifteenInHalves", 15, 0.5f, 30},
                                           TimerCase{"ZeroInALongFrame", 0, 3.0f, 1},
                                           TimerCase{"TwoInLongFrames", 2, 3.0f, 2},
                                           TimerCase{"ThreeInLongFrames", 3, 3.0f, 3},
                                           TimerCase{"TwoJustShort", 2, 0.999f, 3}),
                         [](const ::testing::TestParamInfo<TimerCase>& caseInfo) { return std::string(caseInfo.param.name); });

// A load's end starts the wait before the show or the wait to retry; a show's end starts the
// wait before the next load. Each delay is the provider's for the unit's kind.
TEST(Unit, EndsRestartTheTimerWithTheDelayOfTheirStep) {
    TestSupport::ScriptedProvider provider;
    provider.interstitialDelays = {1, 4, 2, 3};
    provider.rewardedDelays = {9, 9, 9, 9};
    RecordingUnitEvent events;
    Unit unit(provider, "I", false, events);
    unit.init();
    EXPECT_EQ(unit.getRemainingSeconds(), 1);

    unit.update(0.6f);
    unit.onPreparationEnded(false);
    EXPECT_EQ(unit.getTimerType(), TimerType::repeatPreparation);
    EXPECT_EQ(unit.getRemainingSeconds(), 4);
    // The restart forgets the part of a second already counted.
    EXPECT_EQ(frameOfFiring(unit, events, 0.5f, 20), 8);
    EXPECT_EQ(events.calls, std::vector<std::string>{"load I"});
    EXPECT_FALSE(unit.getIsShowReady());

    events.calls.clear();
    unit.onPreparationEnded(true);
    EXPECT_EQ(unit.getTimerType(), TimerType::preShow);
    EXPECT_FALSE(unit.getIsShowReady());
    EXPECT_EQ(frameOfFiring(unit, events, 0.5f, 20), 4);
    EXPECT_EQ(events.calls, std::vector<std::string>{"ready I"});
    EXPECT_TRUE(unit.getIsShowReady());

    events.calls.clear();
    unit.doShowNotReady();
    EXPECT_FALSE(unit.getIsShowReady());
    unit.onShowEnded();
    EXPECT_EQ(unit.getTimerType(), TimerType::postShow);
    EXPECT_EQ(unit.getRemainingSeconds(), 3);
    EXPECT_EQ(frameOfFiring(unit, events, 1.0f, 20), 3);
    EXPECT_EQ(events.calls, std::vector<std::string>{"load I"});

    events.calls.clear();
    unit.requestPreparation();
    EXPECT_EQ(events.calls, std::vector<std::string>{"load I"});
    EXPECT_EQ(unit.getID(), "I");
    EXPECT_FALSE(unit.getIsRewarded());
}

// A provider that prepares its units itself: no timer ever runs, and a load's end alone
// decides readiness.
TEST(Unit, CustomPreparationRunsNoTimerAndTakesReadinessFromTheLoad) {
    TestSupport::ScriptedProvider provider;
    provider.isCustomPreparation = true;
    RecordingUnitEvent events;
    Unit unit(provider, "R", true, events);
    unit.init();
    EXPECT_FALSE(unit.getIsTimerEnabled());
    unit.update(10.0f);
    unit.onShowEnded();
    unit.update(10.0f);
    EXPECT_TRUE(events.calls.empty());
    unit.onPreparationEnded(true);
    EXPECT_TRUE(unit.getIsShowReady());
    EXPECT_FALSE(unit.getIsTimerEnabled());
    unit.onPreparationEnded(false);
    EXPECT_FALSE(unit.getIsShowReady());
    unit.update(10.0f);
    EXPECT_TRUE(events.calls.empty());
}

} // namespace

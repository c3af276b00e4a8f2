#include "services/advertisement/providers/AppLovinMax.h"

#include "support/LogCapture.h"
#include "support/RecordingAdvertising.h"
#include "support/ScriptedMediationService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::Managers::Advertisement::InterstitialActionID;
using Game::Managers::Advertisement::Provider;
using Game::Managers::Advertisement::RewardedActionID;
using Game::Managers::Advertisement::ShowResult;
using Game::Managers::Advertisement::Providers::AppLovinMax;
using Game::Managers::Advertisement::Providers::IMediationService;
using Service = TestSupport::ScriptedMediationService;
using Lines = std::vector<std::string>;

constexpr float frameTime = 1.0f / 60.0f;
const std::string interstitialID = "0123456789abcdef";
const std::string rewardedID = "fedcba9876543210";

class AppLovinMaxProvider : public ::testing::Test {
protected:
    void start() {
        provider = std::make_unique<AppLovinMax>(service, AppLovinMax::Settings{"the-key", interstitialID, rewardedID});
        provider->setCallbackInterface(&events);
        provider->init();
    }
    // One frame as the game runs it: due callbacks land first, then the provider's update.
    void frame(float deltaTime = frameTime) {
        service->advance(deltaTime);
        provider->update(deltaTime);
        time += static_cast<double>(deltaTime);
    }
    void runFor(float seconds) {
        const int frames = static_cast<int>(seconds / frameTime + 0.5f);
        for (int i = 0; i < frames; ++i) frame();
    }
    // Frames until the line has been told, at most maxSeconds; the time it took.
    std::optional<double> secondsUntil(const std::string& line, float maxSeconds) {
        const double begin = time;
        while (time - begin < static_cast<double>(maxSeconds)) {
            if (std::find(events.calls.begin(), events.calls.end(), line) != events.calls.end()) return time - begin;
            frame();
        }
        return std::nullopt;
    }
    // Started with both units loaded and ready.
    void startReady() {
        start();
        ASSERT_TRUE(secondsUntil("ready r0", 5.0f));
        ASSERT_TRUE(secondsUntil("ready i0", 5.0f));
        events.calls.clear();
        service->clearCalls();
    }
    Provider& base() { return *provider; }

    std::shared_ptr<Service> service = std::make_shared<Service>();
    TestSupport::RecordingProviderEvent events;
    std::unique_ptr<AppLovinMax> provider;
    double time = 0.0;
};

// The key goes to the service before it starts; once started, all six interstitial and all
// four rewarded placements sit on their kind's unit and become ready together.
TEST_F(AppLovinMaxProvider, TheStartHandsTheKeyAndPutsEveryPlacementOnItsKindsUnit) {
    start();
    EXPECT_EQ(service->getCalls(), (Lines{"setSdkKey", "initialize"}));
    EXPECT_EQ(service->getSdkKey(), "the-key");
    frame();
    EXPECT_EQ(events.calls, Lines{"init ok"});
    EXPECT_EQ(base().getInitTime(true), 0);
    EXPECT_EQ(base().getPreparationRepeatTime(false), 15);
    EXPECT_EQ(base().getPreShowTime(true), 0);
    EXPECT_EQ(base().getPostShowTime(false), 0);
    ASSERT_TRUE(secondsUntil("ready r3", 5.0f));
    ASSERT_TRUE(secondsUntil("ready i5", 5.0f));
    EXPECT_EQ(events.calls, (Lines{"init ok", "ready i0", "ready i1", "ready i2", "ready i3", "ready i4", "ready i5",
                                   "ready r0", "ready r1", "ready r2", "ready r3"}));
    for (InterstitialActionID id : Game::Managers::Advertisement::allInterstitialActionIDs) {
        EXPECT_TRUE(base().getIsShowInterstitialReady(id));
    }
    for (RewardedActionID id : Game::Managers::Advertisement::allRewardedActionIDs) EXPECT_TRUE(base().getIsShowRewardedReady(id));
    EXPECT_EQ(service->getCalls(), (Lines{"setSdkKey", "initialize", "loadInterstitial " + interstitialID,
                                          "loadRewarded " + rewardedID}));
}

// On 1/60 s frames: no load in the first second after the start item is drained, readiness
// about two seconds after it plus the load time, and failed loads retried 15 s apart.
TEST_F(AppLovinMaxProvider, TheTimelineOfAFreshStartAndOfFailedLoads) {
    service->setLoadLatency(rewardedID, 0.5f);
    service->scriptLoads(interstitialID, {false, false});
    start();
    frame();
    ASSERT_EQ(events.calls, Lines{"init ok"});
    const double drained = time;
    std::vector<double> interstitialLoads;
    std::optional<double> rewardedReady;
    while (time - drained < 33.0) {
        const std::size_t before = service->countCalls("loadInterstitial " + interstitialID);
        frame();
        if (service->countCalls("loadInterstitial " + interstitialID) > before) interstitialLoads.push_back(time - drained);
        if (!rewardedReady && base().getIsShowRewardedReady(RewardedActionID::shop)) rewardedReady = time - drained;
        if (time - drained < 0.99) {
            EXPECT_FALSE(base().getIsShowRewardedReady(RewardedActionID::lightHint));
            EXPECT_EQ(service->countCalls("loadRewarded " + rewardedID), 0u);
        }
    }
    // A frame for the callback to land and one for the float sum of 1/60 s frames.
    const double frameSlack = 3.0 * static_cast<double>(frameTime);
    ASSERT_TRUE(rewardedReady);
    EXPECT_NEAR(*rewardedReady, 2.5, frameSlack);
    ASSERT_EQ(interstitialLoads.size(), 3u);
    EXPECT_NEAR(interstitialLoads[0], 1.0, frameSlack);
    EXPECT_NEAR(interstitialLoads[1] - interstitialLoads[0], 15.0, frameSlack);
    EXPECT_NEAR(interstitialLoads[2] - interstitialLoads[1], 15.0, frameSlack);
    EXPECT_TRUE(base().getIsShowInterstitialReady(InterstitialActionID::victory));
}

struct OutcomeCase {
    const char* name;
    Service::Ending ending;
    bool isExpired;
    ShowResult result;
};

class AppLovinMaxOutcomes : public AppLovinMaxProvider, public ::testing::WithParamInterface<OutcomeCase> {};

// How a show ends decides what every placement hears a frame later; the unit reloads one
// second after every end.
TEST_P(AppLovinMaxOutcomes, TheEndingDecidesTheResultAndTheUnitReloadsASecondLater) {
    const OutcomeCase& c = GetParam();
    startReady();
    service->setEnding(rewardedID, c.ending);
    service->setEnding(interstitialID, c.ending);
    if (c.isExpired) {
        service->expire(rewardedID);
        service->expire(interstitialID);
    }
    const std::string outcome = TestSupport::RecordingProviderEvent::nameOf(c.result);
    base().showRewarded(RewardedActionID::wordDescriptionDictionary);
    EXPECT_EQ(events.calls, (Lines{"taken r0", "taken r1", "taken r2", "taken r3"}));
    events.calls.clear();
    frame();
    EXPECT_EQ(events.calls, (Lines{"ended r0 " + outcome, "ended r1 " + outcome, "ended r2 " + outcome, "ended r3 " + outcome}));

    // An interstitial has no reward: closing it early is an ending like any other.
    const ShowResult interstitialResult = c.ending == Service::Ending::closedEarly ? ShowResult::ok : c.result;
    base().showInterstitial(InterstitialActionID::background);
    events.calls.clear();
    frame();
    EXPECT_EQ(events.calls.size(), 6u);
    EXPECT_EQ(events.calls.front(), "ended i0 " + TestSupport::RecordingProviderEvent::nameOf(interstitialResult));

    EXPECT_EQ(service->countCalls("loadRewarded " + rewardedID), 0u);
    // A second of 1/60 s frames, give or take the float sum.
    runFor(1.05f);
    EXPECT_EQ(service->countCalls("loadRewarded " + rewardedID), 1u);
    EXPECT_EQ(service->countCalls("loadInterstitial " + interstitialID), 1u);
    EXPECT_EQ(service->countCalls("showRewarded " + rewardedID), c.isExpired ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, AppLovinMaxOutcomes,
    ::testing::Values(OutcomeCase{"Completed", Service::Ending::completed, false, ShowResult::ok},
                      OutcomeCase{"ClosedEarly", Service::Ending::closedEarly, false, ShowResult::skipped},
                      OutcomeCase{"DisplayFailed", Service::Ending::failedToDisplay, false, ShowResult::other},
                      OutcomeCase{"Expired", Service::Ending::completed, true, ShowResult::notReady}),
    [](const ::testing::TestParamInfo<OutcomeCase>& caseInfo) { return std::string(caseInfo.param.name); });

// Nothing loaded yet: notReady inside the call, and the service is never asked to show.
TEST_F(AppLovinMaxProvider, AShowBeforeAnythingLoadedIsNotReadyInsideTheCall) {
    start();
    frame();
    base().showRewarded(RewardedActionID::lightHint);
    EXPECT_EQ(events.calls, (Lines{"init ok", "ended r0 notReady"}));
    EXPECT_EQ(service->countCalls("showRewarded " + rewardedID), 0u);
}

// Only a reward that arrives during the show, before its close, counts: one left over from
// before the show or one after the close pays nothing.
TEST_F(AppLovinMaxProvider, OnlyARewardBetweenTheShowsStartAndItsCloseCounts) {
    startReady();
    service->post([](IMediationService::IListener& l) { l.onRewardReceived(rewardedID); });
    frame();
    service->setEnding(rewardedID, Service::Ending::closedEarly);
    base().showRewarded(RewardedActionID::lightHint);
    service->post([](IMediationService::IListener& l) { l.onRewardReceived(rewardedID); }, 0.5f);
    events.calls.clear();
    frame();
    EXPECT_EQ(events.calls.front(), "ended r0 skipped");
    runFor(0.6f);
    EXPECT_EQ(events.calls.size(), 4u);
}

// The service's callbacks for a unit it was never given are logged without the id and change
// nothing; so are advertisement callbacks before the service has started.
TEST_F(AppLovinMaxProvider, CallbacksForUnknownUnitsOrBeforeTheStartAreDropped) {
    service->setIsInitializing(false);
    start();
    service->post([](IMediationService::IListener& l) { l.onRewardedLoaded(rewardedID); });
    frame();
    EXPECT_TRUE(events.calls.empty());
    service->post([](IMediationService::IListener& l) { l.onSdkInitialized(); });
    frame();
    EXPECT_EQ(events.calls, Lines{"init ok"});
    TestSupport::LogCapture logs;
    service->post([](IMediationService::IListener& l) {
        l.onRewardedLoaded("aaaaaaaaaaaaaaaa");
        l.onInterstitialHidden("bbbbbbbbbbbbbbbb");
        l.onRewardReceived("cccccccccccccccc");
    });
    runFor(3.0f);
    EXPECT_EQ(logs.count(Engine::Log::Type::warning), 2u);
    for (const auto& entry : logs.entries()) EXPECT_EQ(entry.message.find("aaaa"), std::string::npos);
    EXPECT_TRUE(base().getIsShowRewardedReady(RewardedActionID::lightHint));
    EXPECT_EQ(events.calls.size(), 11u);
}

// Free-running, the service answers whenever it likes; frames pick its answers up (each
// after the service is idle, so that no frame count depends on the threads' pace).
TEST_F(AppLovinMaxProvider, AFreeRunningServiceIsFollowedFrameByFrame) {
    service = std::make_shared<Service>(Service::Mode::freeRunning);
    start();
    int frames = 0;
    while (!base().getIsShowRewardedReady(RewardedActionID::shop) && frames < 600) {
        service->waitIdle();
        provider->update(frameTime);
        ++frames;
    }
    ASSERT_TRUE(base().getIsShowRewardedReady(RewardedActionID::shop));
    base().showRewarded(RewardedActionID::shop);
    service->waitIdle();
    events.calls.clear();
    provider->update(frameTime);
    EXPECT_EQ(events.calls.front(), "ended r0 ok");
    // A provider gone leaves the service's later callbacks with no one to reach.
    provider.reset();
    service->post([](IMediationService::IListener& l) { l.onRewardedLoaded(rewardedID); });
    service->waitIdle();
}

} // namespace

#include "services/advertisement/Provider.h"

#include "support/LogCapture.h"
#include "support/RecordingAdvertising.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::Managers::Advertisement::InterstitialActionID;
using Game::Managers::Advertisement::Provider;
using Game::Managers::Advertisement::RewardedActionID;
using Game::Managers::Advertisement::ShowResult;
using Lines = std::vector<std::string>;

constexpr float frameTime = 1.0f / 60.0f;

// Two interstitial units (A for victory and additionalWords, B for the rest) and two rewarded
// ones (R for lightHint and acquisitionAdditionalWords, S for the dictionary and the shop).
class AdvertisingProvider : public ::testing::Test {
protected:
    void SetUp() override {
        provider.setCallbackInterface(&events);
        provider.init();
        provider.setMaps({{InterstitialActionID::victory, "A"},
                          {InterstitialActionID::additionalWords, "A"},
                          {InterstitialActionID::chest, "B"},
                          {InterstitialActionID::dailyWord, "B"},
                          {InterstitialActionID::background, "B"},
                          {InterstitialActionID::tournament, "B"}},
                         {{RewardedActionID::lightHint, "R"},
                          {RewardedActionID::acquisitionAdditionalWords, "R"},
                          {RewardedActionID::wordDescriptionDictionary, "S"},
                          {RewardedActionID::shop, "S"}});
    }
    void start() {
        provider.endInitialization(true);
        provider.update(0.0f);
    }
    // Started, and every unit loaded and ready.
    void startReady() {
        start();
        provider.update(1.0f);
        for (const char* id : {"A", "B"}) provider.endPreparationInterstitial(id, true);
        for (const char* id : {"R", "S"}) provider.endPreparationRewarded(id, true);
        provider.update(0.0f);
        provider.update(1.0f);
        events.calls.clear();
        provider.serviceCalls.clear();
    }

    TestSupport::RecordingProviderEvent events;
    TestSupport::ScriptedProvider provider;
};

// The start item makes one unit per distinct id and starts them before it reports; the first
// frames then run interstitial timers before rewarded ones.
TEST_F(AdvertisingProvider, TheStartMakesOneUnitPerIdStartsThemAndThenReports) {
    provider.endInitialization(true);
    EXPECT_TRUE(events.calls.empty());
    EXPECT_EQ(provider.findUnit("R", true), nullptr);
    events.onCall = [this](const std::string&) {
        for (const char* id : {"A", "B"}) EXPECT_TRUE(provider.findUnit(id, false)->getIsTimerEnabled());
        for (const char* id : {"R", "S"}) EXPECT_TRUE(provider.findUnit(id, true)->getIsTimerEnabled());
    };
    provider.update(frameTime);
    EXPECT_EQ(events.calls, Lines{"init ok"});
    EXPECT_EQ(provider.findUnit("R", false), nullptr);
    EXPECT_EQ(provider.findUnit("A", true), nullptr);
    provider.update(0.99f);
    EXPECT_TRUE(provider.serviceCalls.empty());
    provider.update(0.01f);
    EXPECT_EQ(provider.serviceCalls, (Lines{"load i:A", "load i:B", "load r:R", "load r:S"}));
}

TEST_F(AdvertisingProvider, AFailedStartOnlyReports) {
    provider.endInitialization(false);
    provider.update(0.0f);
    provider.update(2.0f);
    EXPECT_EQ(events.calls, Lines{"init failed"});
    EXPECT_TRUE(provider.serviceCalls.empty());
    EXPECT_EQ(provider.findUnit("R", true), nullptr);
    EXPECT_FALSE(provider.getIsShowRewardedReady(RewardedActionID::lightHint));
}

// Placements of one unit become ready, and are taken, together and in ascending order; the
// service hears of the show only after every placement knows.
TEST_F(AdvertisingProvider, PlacementsOfOneUnitAreReadyAndTakenTogether) {
    start();
    provider.update(1.0f);
    provider.endPreparationRewarded("S", true);
    provider.endPreparationInterstitial("A", true);
    provider.update(0.0f);
    EXPECT_FALSE(provider.getIsShowRewardedReady(RewardedActionID::shop));
    events.calls.clear();
    provider.update(1.0f);
    EXPECT_EQ(events.calls, (Lines{"ready i0", "ready i1", "ready r2", "ready r3"}));
    EXPECT_TRUE(provider.getIsShowRewardedReady(RewardedActionID::wordDescriptionDictionary));
    EXPECT_TRUE(provider.getIsShowRewardedReady(RewardedActionID::shop));
    EXPECT_FALSE(provider.getIsShowRewardedReady(RewardedActionID::lightHint));
    EXPECT_TRUE(provider.getIsShowInterstitialReady(InterstitialActionID::additionalWords));
    EXPECT_FALSE(provider.getIsShowInterstitialReady(InterstitialActionID::chest));

    events.calls.clear();
    provider.onShow = [this](const std::string&, bool) { events.calls.push_back("service"); };
    provider.showRewarded(RewardedActionID::shop);
    EXPECT_EQ(events.calls, (Lines{"taken r2", "taken r3", "service"}));
    EXPECT_EQ(provider.serviceCalls, (Lines{"load i:A", "load i:B", "load r:R", "load r:S", "show r:S"}));
    EXPECT_FALSE(provider.getIsShowRewardedReady(RewardedActionID::wordDescriptionDictionary));
}

// Nothing loaded: notReady for the asked placement alone, inside the call, and the service is
// not asked.
TEST_F(AdvertisingProvider, AShowOfAnUnreadyUnitIsNotReadyAtOnce) {
    start();
    provider.showRewarded(RewardedActionID::acquisitionAdditionalWords);
    provider.showInterstitial(InterstitialActionID::tournament);
    EXPECT_EQ(events.calls, (Lines{"init ok", "ended r1 notReady", "ended i5 notReady"}));
    EXPECT_TRUE(provider.serviceCalls.empty());
}

// A show's end reaches every placement of its unit in ascending order, and the unit asks for
// its next load one second later, whatever the outcome.
TEST_F(AdvertisingProvider, AShowEndReachesEveryPlacementAndTheUnitReloadsASecondLater) {
    for (ShowResult result : {ShowResult::ok, ShowResult::skipped, ShowResult::other, ShowResult::notReady}) {
        SCOPED_TRACE(TestSupport::RecordingProviderEvent::nameOf(result));
        events.calls.clear();
        provider.serviceCalls.clear();
        startReady();
        provider.showInterstitial(InterstitialActionID::dailyWord);
        provider.endShowInterstitial("B", result);
        events.calls.clear();
        provider.update(0.0f);
        const std::string outcome = TestSupport::RecordingProviderEvent::nameOf(result);
        EXPECT_EQ(events.calls, (Lines{"ended i2 " + outcome, "ended i3 " + outcome, "ended i4 " + outcome,
                                       "ended i5 " + outcome}));
        provider.update(0.5f);
        EXPECT_EQ(provider.serviceCalls, Lines{"show i:B"});
        provider.update(0.5f);
        EXPECT_EQ(provider.serviceCalls, (Lines{"show i:B", "load i:B"}));
        SetUp();
    }
}

// The queue is handled oldest first; the picking forms tell the kinds apart by the unit id.
TEST_F(AdvertisingProvider, TheDrainHandlesTheOldestFirstAndThePickersFindTheKind) {
    startReady();
    provider.showRewarded(RewardedActionID::lightHint);
    provider.showInterstitial(InterstitialActionID::victory);
    events.calls.clear();
    provider.endShow("R", ShowResult::skipped);
    provider.endShow("A", ShowResult::ok);
    provider.endPreparation("A", false);
    provider.update(0.0f);
    EXPECT_EQ(events.calls, (Lines{"ended r0 skipped", "ended r1 skipped", "ended i0 ok", "ended i1 ok"}));
    EXPECT_EQ(provider.findUnit("A", false)->getTimerType(), Game::Managers::Advertisement::Unit::TimerType::repeatPreparation);
    EXPECT_EQ(provider.findUnit("A", false)->getRemainingSeconds(), 15);
    EXPECT_EQ(provider.findUnit("R", true)->getTimerType(), Game::Managers::Advertisement::Unit::TimerType::postShow);
}

// A report naming no unit of the provider is logged without its id and changes nothing.
TEST_F(AdvertisingProvider, AReportForAnUnknownUnitIsLoggedAndDropped) {
    startReady();
    TestSupport::LogCapture logs;
    provider.endPreparationRewarded("secret-unit", false);
    provider.endShowInterstitial("R", ShowResult::ok);
    provider.endShow("secret-unit", ShowResult::ok);
    provider.update(0.0f);
    EXPECT_TRUE(events.calls.empty());
    EXPECT_TRUE(logs.contains("unknown advertising unit", Engine::Log::Type::warning));
    for (const auto& entry : logs.entries()) EXPECT_EQ(entry.message.find("secret-unit"), std::string::npos);
    EXPECT_TRUE(provider.getIsShowRewardedReady(RewardedActionID::lightHint));
}

// A handler run by the drain asks for a show that the service refuses at once on the same
// thread: the refusal lands in the same drain instead of deadlocking it.
TEST_F(AdvertisingProvider, AShowAskedInsideTheDrainAndRefusedAtOnceLandsInTheSameDrain) {
    startReady();
    provider.showRewarded(RewardedActionID::lightHint);
    provider.endShowRewarded("R", ShowResult::ok);
    provider.onShow = [this](const std::string& unitID, bool isRewarded) {
        if (unitID == "S" && isRewarded) provider.endShowRewarded(unitID, ShowResult::notReady);
    };
    events.onCall = [this](const std::string& line) {
        if (line == "ended r0 ok") provider.showRewarded(RewardedActionID::shop);
    };
    events.calls.clear();
    provider.update(0.0f);
    EXPECT_EQ(events.calls, (Lines{"ended r0 ok", "taken r2", "taken r3", "ended r1 ok", "ended r2 notReady",
                                   "ended r3 notReady"}));
}

// A report from another thread while the main thread drains waits for the lock and is
// handled in the next frame.
TEST_F(AdvertisingProvider, AReportFromAnotherThreadDuringTheDrainIsHandledNextFrame) {
    startReady();
    provider.showRewarded(RewardedActionID::lightHint);
    provider.showRewarded(RewardedActionID::shop);
    provider.endShowRewarded("R", ShowResult::ok);
    std::thread reporter;
    events.onCall = [this, &reporter](const std::string& line) {
        if (line != "ended r0 ok") return;
        reporter = std::thread([this] { provider.endShowRewarded("S", ShowResult::other); });
    };
    events.calls.clear();
    provider.update(0.0f);
    reporter.join();
    EXPECT_EQ(events.calls, (Lines{"ended r0 ok", "ended r1 ok"}));
    events.calls.clear();
    provider.update(0.0f);
    EXPECT_EQ(events.calls, (Lines{"ended r2 other", "ended r3 other"}));
}

// Four threads report 2,500 show ends each, each for a unit of its own, while the main thread
// runs frames: every report arrives once, in the order its thread made them.
TEST(AdvertisingProviderThreads, ReportsFromFourThreadsArriveOnceEachInTheirThreadsOrder) {
    constexpr int threadCount = 4;
    constexpr int reportsPerThread = 2500;
    const std::array<RewardedActionID, threadCount> placements{RewardedActionID::lightHint,
                                                               RewardedActionID::acquisitionAdditionalWords,
                                                               RewardedActionID::wordDescriptionDictionary,
                                                               RewardedActionID::shop};
    const std::array<ShowResult, 5> results{ShowResult::ok, ShowResult::skipped, ShowResult::other, ShowResult::notReady,
                                            ShowResult::cancel};
    TestSupport::RecordingProviderEvent events;
    TestSupport::ScriptedProvider provider;
    provider.setCallbackInterface(&events);
    provider.init();
    std::map<RewardedActionID, std::string> idMap;
    for (int t = 0; t < threadCount; ++t) idMap[placements[static_cast<std::size_t>(t)]] = "t" + std::to_string(t);
    provider.setMaps({}, idMap);
    provider.endInitialization(true);
    provider.update(0.0f);

    // Each thread's outcomes are a random sequence of its own, so any reordering shows.
    std::array<Lines, threadCount> expected;
    std::array<std::vector<ShowResult>, threadCount> sent;
    for (int t = 0; t < threadCount; ++t) {
        std::mt19937 random(static_cast<unsigned>(t + 1));
        for (int i = 0; i < reportsPerThread; ++i) {
            const ShowResult result = results[random() % results.size()];
            sent[static_cast<std::size_t>(t)].push_back(result);
            expected[static_cast<std::size_t>(t)].push_back(
                "ended " + TestSupport::RecordingProviderEvent::placement(placements[static_cast<std::size_t>(t)]) + " " +
                TestSupport::RecordingProviderEvent::nameOf(result));
        }
    }
    events.calls.clear();
    std::atomic<int> finished{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&, t] {
            for (ShowResult result : sent[static_cast<std::size_t>(t)]) provider.endShowRewarded("t" + std::to_string(t), result);
            ++finished;
        });
    }
    int frames = 0;
    while (finished < threadCount) {
        provider.update(frameTime);
        ++frames;
    }
    for (auto& thread : threads) thread.join();
    provider.update(frameTime);

    ASSERT_EQ(events.calls.size(), static_cast<std::size_t>(threadCount * reportsPerThread));
    std::array<Lines, threadCount> arrived;
    for (const auto& line : events.calls) {
        const auto t = static_cast<std::size_t>(line[7] - '0');
        ASSERT_LT(t, arrived.size()) << line;
        arrived[t].push_back(line);
    }
    for (std::size_t t = 0; t < arrived.size(); ++t) EXPECT_EQ(arrived[t], expected[t]) << "thread " << t;
    EXPECT_GT(frames, 0);
}

} // namespace

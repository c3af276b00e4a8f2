#include "services/advertisement/Manager.h"

#include "data/internaldata/Manager.h"
#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "support/LogCapture.h"
#include "support/ScriptedMediationService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using namespace Game::Managers::Advertisement;
using Game::Managers::InternalData::DeploymentType;
using Service = TestSupport::ScriptedMediationService;
using Lines = std::vector<std::string>;

constexpr float frameTime = 1.0f / 60.0f;
const std::string& interstitialID = TestSupport::scriptedInterstitialUnitID;
const std::string& rewardedID = TestSupport::scriptedRewardedUnitID;

// The manager over the real provider and a scripted service that the host's frames move.
class AdvertisementPlacements : public ::testing::Test {
protected:
    void SetUp() override {
        model.setDeploymentType(DeploymentType::temporary);
        ads = Engine::Object::create("Ads")->addComponent<Manager>();
    }
    void start() { service = TestSupport::installScriptedAdvertising(host, *ads); }
    void startReady() {
        start();
        ASSERT_TRUE(host.runUntil([this] { return ads->getIsShowRewardedReady(RewardedActionID::lightHint); }, frameTime, 300));
        ASSERT_TRUE(host.runUntil([this] { return ads->getIsShowInterstitialReady(InterstitialActionID::victory); }, frameTime, 300));
    }
    static std::string placement(RewardedActionID id) { return std::to_string(static_cast<int>(id)); }
    static std::string placement(InterstitialActionID id) { return "i" + std::to_string(static_cast<int>(id)); }
    Manager::ShowRewardedEvent record(const std::string& who) {
        return [this, who](RewardedActionID id, ShowResult result) {
            calls.push_back(who + " " + placement(id) + "/" + std::to_string(static_cast<int>(result)));
        };
    }
    Manager::ShowInterstitialEvent recordInterstitial(const std::string& who) {
        return [this, who](InterstitialActionID id, ShowResult result) {
            calls.push_back(who + " " + placement(id) + "/" + std::to_string(static_cast<int>(result)));
        };
    }
    Manager::PreparationRewardedEvent listen(const std::string& who) {
        return [this, who](RewardedActionID id, bool isReady) {
            calls.push_back(who + " " + placement(id) + (isReady ? " ready" : " taken"));
        };
    }

    Engine::Host host;
    Game::Managers::InternalData::Manager model;
    Lines calls;
    std::shared_ptr<Manager> ads;
    std::shared_ptr<Service> service;
};

TEST_F(AdvertisementPlacements, WhileTheProviderStartsNothingIsReadyAndAShowIsNotInitialized) {
    auto slow = std::make_shared<Service>();
    slow->attach(host);
    slow->setInitializationLatency(0.5f);
    ads->setMediationService(slow, {"scripted-key", interstitialID, rewardedID});
    ads->init();
    EXPECT_EQ(slow->getCalls(), (Lines{"setSdkKey", "initialize"}));
    EXPECT_FALSE(ads->getIsInitialized());
    EXPECT_FALSE(ads->getIsShowRewardedReady(RewardedActionID::lightHint));
    ads->showRewarded(RewardedActionID::lightHint, record("early"));
    EXPECT_EQ(calls, Lines{"early 0/1"});
    host.runFor(0.4f, frameTime);
    EXPECT_FALSE(ads->getIsInitialized());
    host.runFor(0.2f, frameTime);
    EXPECT_TRUE(ads->getIsInitialized());
    EXPECT_FALSE(ads->getIsShowRewardedReady(RewardedActionID::shop));
    ASSERT_TRUE(host.runUntil([this] { return ads->getIsShowRewardedReady(RewardedActionID::shop); }, frameTime, 200));
    EXPECT_EQ(calls.size(), 1u);
}

// Listeners follow their placement until removed or dropped; a request while a show of its
// kind is pending hears notReady at once, and the pending one keeps its outcome.
TEST_F(AdvertisementPlacements, ListenersFollowTheirPlacementAndTheHandlerThatAskedHearsTheEnd) {
    start();
    const auto light = ads->addPreparationRewardedEvent(RewardedActionID::lightHint, listen("light"));
    ads->addPreparationRewardedEvent(RewardedActionID::lightHint, listen("twice"));
    ads->addPreparationRewardedEvent(RewardedActionID::shop, listen("shop"));
    ASSERT_TRUE(host.runUntil([this] { return !calls.empty(); }, frameTime, 300));
    EXPECT_EQ(calls, (Lines{"light 0 ready", "twice 0 ready", "shop 3 ready"}));

    calls.clear();
    ads->removePreparationRewardedEvent(RewardedActionID::lightHint, light);
    ads->removePreparationRewardedEvent(RewardedActionID::lightHint, light);
    EXPECT_EQ(ads->getPreparationRewardedEventCount(RewardedActionID::lightHint), 1u);
    ads->showRewarded(RewardedActionID::lightHint, record("first"));
    ads->showRewarded(RewardedActionID::lightHint, record("second"));
    EXPECT_EQ(calls, (Lines{"twice 0 taken", "shop 3 taken", "second 0/2"}));
    host.step(frameTime);
    EXPECT_EQ(calls.back(), "first 0/0");
    EXPECT_EQ(service->countCalls("showRewarded " + rewardedID), 1u);

    calls.clear();
    service->setEnding(rewardedID, Service::Ending::closedEarly);
    ASSERT_TRUE(host.runUntil([this] { return ads->getIsShowRewardedReady(RewardedActionID::shop); }, frameTime, 300));
    ads->showRewarded(RewardedActionID::lightHint, record("watched"));
    host.step(frameTime);
    EXPECT_EQ(calls, (Lines{"twice 0 ready", "shop 3 ready", "twice 0 taken", "shop 3 taken", "watched 0/4"}));

    // A scene change drops every listener: the next loading reaches no one.
    calls.clear();
    ads->clearPreparationRewardedEvents();
    ASSERT_TRUE(host.runUntil([this] { return ads->getIsShowRewardedReady(RewardedActionID::shop); }, frameTime, 300));
    EXPECT_TRUE(calls.empty());
    ads->addPreparationRewardedEvent(RewardedActionID::wordDescriptionDictionary, listen("dictionary"));
    ads->clearPreparationRewardedEvents(RewardedActionID::wordDescriptionDictionary);
    ads->showRewarded(RewardedActionID::shop, nullptr);
    ASSERT_TRUE(host.runUntil([this] { return ads->getIsShowRewardedReady(RewardedActionID::shop); }, frameTime, 300));
    EXPECT_TRUE(calls.empty());
}

// The end of a show reaches the pending handler with the lowest placement of its unit, whatever
// placement asked; an end with no pending handler reaches no one.
TEST_F(AdvertisementPlacements, AShowEndReachesThePendingHandlerWithTheUnitsLowestPlacement) {
    startReady();
    ads->showRewarded(RewardedActionID::shop, record("shop"));
    ads->showInterstitial(InterstitialActionID::tournament, recordInterstitial("tournament"));
    EXPECT_TRUE(calls.empty());
    host.step(frameTime);
    EXPECT_EQ(calls, (Lines{"shop 0/0", "tournament i0/0"}));

    calls.clear();
    service->post([](Service::IListener& l) { l.onRewardedHidden(rewardedID); });
    host.step(frameTime);
    EXPECT_TRUE(calls.empty());
}

// A handler run by the drain asks for an interstitial that the service refuses at once on the
// same thread: the refusal reaches the new handler in the same frame.
TEST_F(AdvertisementPlacements, AShowAskedInsideTheDrainDoesNotDeadlock) {
    startReady();
    service->expire(interstitialID);
    ads->showRewarded(RewardedActionID::lightHint, [this](RewardedActionID, ShowResult result) {
        calls.push_back("rewarded " + std::to_string(static_cast<int>(result)));
        ads->showInterstitial(InterstitialActionID::victory, recordInterstitial("after"));
    });
    host.step(frameTime);
    EXPECT_EQ(calls, (Lines{"rewarded 0", "after i0/2"}));
}

// A service that never reports it has started leaves the manager waiting; a start reported as
// failed drops the provider once its frame is over, and advertising stays off.
TEST_F(AdvertisementPlacements, AStartNeverReportedWaitsAndAFailedStartTurnsAdvertisingOff) {
    auto silent = std::make_shared<Service>();
    silent->attach(host);
    silent->setIsInitializing(false);
    ads->setMediationService(silent, {"scripted-key", interstitialID, rewardedID});
    ads->init();
    host.runFor(5.0f, frameTime);
    EXPECT_FALSE(ads->getIsInitialized());
    // Still on its way: the screens' controls wait for it rather than showing themselves off.
    EXPECT_TRUE(ads->getIsOffered());
    ads->showRewarded(RewardedActionID::shop, record("waiting"));
    ads->showInterstitial(InterstitialActionID::chest, recordInterstitial("waiting"));
    EXPECT_EQ(calls, (Lines{"waiting 3/1", "waiting i2/1"}));
    EXPECT_TRUE(silent->countCalls("loadRewarded " + rewardedID) == 0);

    ASSERT_TRUE(ads->getProvider());
    TestSupport::LogCapture logs;
    ads->getProvider()->endInitialization(false);
    ads->getProvider()->endShowRewarded(rewardedID, ShowResult::ok);
    host.step(frameTime);
    EXPECT_EQ(ads->getProvider(), nullptr);
    EXPECT_TRUE(logs.contains("did not start", Engine::Log::Type::warning));
    EXPECT_FALSE(ads->getIsInitialized());
    EXPECT_FALSE(ads->getIsOffered());
    calls.clear();
    ads->showRewarded(RewardedActionID::shop, record("after"));
    EXPECT_EQ(calls, Lines{"after 3/1"});
    // The service's later callbacks reach no provider.
    silent->post([](Service::IListener& l) { l.onSdkInitialized(); });
    host.runFor(2.0f, frameTime);
    EXPECT_FALSE(ads->getIsInitialized());
}

TEST_F(AdvertisementPlacements, ADeploymentWithoutAdvertisingStartsNoProvider) {
    model.setDeploymentType(DeploymentType::odnoklassniki);
    auto unused = std::make_shared<Service>();
    ads->setMediationService(unused, {"scripted-key", interstitialID, rewardedID});
    TestSupport::LogCapture logs;
    ads->init();
    EXPECT_TRUE(unused->getCalls().empty());
    EXPECT_EQ(ads->getProvider(), nullptr);
    EXPECT_FALSE(ads->getIsShowRewardedReady(RewardedActionID::lightHint));
    EXPECT_EQ(logs.entries().size(), 0u);
}

// A build whose unit ids were left empty cannot tell its units apart: it says so, without the
// key, and shows nothing.
TEST_F(AdvertisementPlacements, AServiceWithoutUnitIdsStartsNoProvider) {
    auto unused = std::make_shared<Service>();
    ads->setMediationService(unused, {"hidden-key", "", ""});
    TestSupport::LogCapture logs;
    ads->init();
    EXPECT_TRUE(unused->getCalls().empty());
    EXPECT_EQ(ads->getProvider(), nullptr);
    EXPECT_TRUE(logs.contains("unit ids are not set", Engine::Log::Type::error));
    for (const auto& entry : logs.entries()) EXPECT_EQ(entry.message.find("hidden-key"), std::string::npos);
}

} // namespace

#include "services/advertisement/Manager.h"

#include "data/internaldata/Manager.h"
#include "engine/core/Host.h"
#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using namespace Game::Managers::Advertisement;
using Game::Managers::InternalData::DeploymentType;

// An advertising service with one rewarded unit for every placement; the test decides when it
// has loaded and how a show ends.
class OneUnitProvider final : public Provider {
public:
    explicit OneUnitProvider(std::vector<std::string>& calls) : calls_(calls) {}
    void init() override {
        calls_.push_back("init");
        isStarted_ = true;
    }
    void update(float) override {}
    bool getIsShowInterstitialReady(InterstitialActionID) const override { return false; }
    bool getIsShowRewardedReady(RewardedActionID) const override { return isReady_; }
    void showInterstitial(InterstitialActionID actionID) override {
        getCallbackInterface()->onShowInterstitialEnded(actionID, ShowResult::notReady);
    }
    void showRewarded(RewardedActionID actionID) override {
        calls_.push_back("show " + std::to_string(static_cast<int>(actionID)));
        if (!isReady_) {
            getCallbackInterface()->onShowRewardedEnded(actionID, ShowResult::notReady);
            return;
        }
        isReady_ = false;
        for (RewardedActionID id : allRewardedActionIDs) getCallbackInterface()->onShowRewardedNotReady(id);
    }
    void start(bool isSuccessed) { getCallbackInterface()->onInitializationEnded(isSuccessed); }
    void load() {
        isReady_ = true;
        for (RewardedActionID id : allRewardedActionIDs) getCallbackInterface()->onPreparationRewardedEnded(id);
    }
    void end(ShowResult result) {
        for (RewardedActionID id : allRewardedActionIDs) getCallbackInterface()->onShowRewardedEnded(id, result);
    }
    bool getIsStarted() const { return isStarted_; }

private:
    std::vector<std::string>& calls_;
    bool isReady_ = false;
    bool isStarted_ = false;
};

class AdvertisementPlacements : public ::testing::Test {
protected:
    void SetUp() override {
        model.setDeploymentType(DeploymentType::temporary);
        ads = Engine::Object::create("Ads")->addComponent<Manager>();
        auto owned = std::make_unique<OneUnitProvider>(calls);
        provider = owned.get();
        ads->setProvider(std::move(owned));
        ads->init();
    }
    Manager::ShowRewardedEvent record(const std::string& who) {
        return [this, who](RewardedActionID id, ShowResult result) {
            calls.push_back(who + " " + std::to_string(static_cast<int>(id)) + "/" + std::to_string(static_cast<int>(result)));
        };
    }
    Manager::PreparationRewardedEvent listen(const std::string& who) {
        return [this, who](RewardedActionID id, bool isReady) {
            calls.push_back(who + " " + std::to_string(static_cast<int>(id)) + (isReady ? " ready" : " taken"));
        };
    }

    Engine::Host host;
    Game::Managers::InternalData::Manager model;
    std::vector<std::string> calls;
    std::shared_ptr<Manager> ads;
    OneUnitProvider* provider = nullptr;
};

TEST_F(AdvertisementPlacements, WhileTheProviderStartsNothingIsReadyAndAShowIsNotInitialized) {
    EXPECT_TRUE(provider->getIsStarted());
    EXPECT_FALSE(ads->getIsInitialized());
    provider->load();
    EXPECT_FALSE(ads->getIsShowRewardedReady(RewardedActionID::lightHint));
    ads->showRewarded(RewardedActionID::lightHint, record("early"));
    provider->start(true);
    EXPECT_TRUE(ads->getIsInitialized());
    EXPECT_TRUE(ads->getIsShowRewardedReady(RewardedActionID::shop));
    EXPECT_EQ(calls, (std::vector<std::string>{"init", "early 0/1"}));
}

TEST_F(AdvertisementPlacements, ListenersFollowTheirPlacementUntilRemovedOrDroppedAndTheHandlerHearsTheEnd) {
    provider->start(true);
    const auto light = ads->addPreparationRewardedEvent(RewardedActionID::lightHint, listen("light"));
    ads->addPreparationRewardedEvent(RewardedActionID::lightHint, listen("twice"));
    ads->addPreparationRewardedEvent(RewardedActionID::shop, listen("shop"));
    provider->load();
    EXPECT_EQ(calls, (std::vector<std::string>{"init", "light 0 ready", "twice 0 ready", "shop 3 ready"}));

    calls.clear();
    ads->removePreparationRewardedEvent(RewardedActionID::lightHint, light);
    ads->removePreparationRewardedEvent(RewardedActionID::lightHint, light);
    EXPECT_EQ(ads->getPreparationRewardedEventCount(RewardedActionID::lightHint), 1u);
    // A newer request replaces the pending handler; the first hears nothing.
    ads->showRewarded(RewardedActionID::lightHint, record("first"));
    ads->showRewarded(RewardedActionID::lightHint, record("second"));
    EXPECT_EQ(calls, (std::vector<std::string>{"show 0", "twice 0 taken", "shop 3 taken", "show 0", "second 0/2"}));

    calls.clear();
    provider->load();
    ads->showRewarded(RewardedActionID::lightHint, record("watched"));
    provider->end(ShowResult::skipped);
    EXPECT_EQ(calls, (std::vector<std::string>{"twice 0 ready", "shop 3 ready", "show 0", "twice 0 taken", "shop 3 taken",
                                               "watched 0/4"}));

    // A scene change drops every listener: the next loading reaches no one.
    calls.clear();
    ads->clearPreparationRewardedEvents();
    provider->load();
    EXPECT_TRUE(calls.empty());
    ads->addPreparationRewardedEvent(RewardedActionID::wordDescriptionDictionary, listen("dictionary"));
    ads->clearPreparationRewardedEvents(RewardedActionID::wordDescriptionDictionary);
    provider->load();
    EXPECT_TRUE(calls.empty());
}

TEST_F(AdvertisementPlacements, AFailedStartOrADeploymentWithoutAdvertisingLeavesTheManagerInert) {
    provider->start(false);
    EXPECT_FALSE(ads->getIsInitialized());
    ads->showRewarded(RewardedActionID::shop, record("after"));
    EXPECT_EQ(calls.back(), "after 3/1");

    std::vector<std::string> otherCalls;
    model.setDeploymentType(DeploymentType::odnoklassniki);
    auto other = Engine::Object::create("OtherAds")->addComponent<Manager>();
    other->setProvider(std::make_unique<OneUnitProvider>(otherCalls));
    other->init();
    EXPECT_TRUE(otherCalls.empty());
    EXPECT_FALSE(other->getIsShowRewardedReady(RewardedActionID::lightHint));
}

} // namespace

#include "services/advertisement/Manager.h"

#include "data/internaldata/Manager.h"
#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace Game = Korvalin::Lumetria::Game;
using namespace Game::Managers::Advertisement;

TEST(AdvertisementManager, WithoutAProviderEveryInterstitialIsNotInitializedAtOnce) {
    Engine::Host host;
    auto ads = Engine::Object::create("Ads")->addComponent<Manager>();
    EXPECT_EQ(ads->getPreparationInterstitialListCount(), 6u);
    EXPECT_EQ(ads->getPreparationRewardedListCount(), 4u);
    ads->init();
    EXPECT_FALSE(ads->getIsInitialized());

    std::vector<std::pair<InterstitialActionID, ShowResult>> calls;
    ads->showInterstitial(InterstitialActionID::victory, [&](InterstitialActionID id, ShowResult result) {
        calls.emplace_back(id, result);
    });
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], std::make_pair(InterstitialActionID::victory, ShowResult::notInitialized));
    host.step(0.1f);
    EXPECT_EQ(calls.size(), 1u);

    ads->clearPreparationInterstitialEvents();
    ads->clearPreparationRewardedEvents();
    EXPECT_EQ(ads->getPreparationInterstitialListCount(), 6u);
}

// Before any provider has reported, every rewarded placement is not ready and each request
// answers notInitialized once, inside the call; a readiness listener waits until the next
// scene change drops it.
TEST(AdvertisementManager, WithoutAProviderEveryRewardedShowIsNotInitializedAtOnce) {
    Engine::Host host;
    auto ads = Engine::Object::create("Ads")->addComponent<Manager>();
    ads->init();
    std::vector<std::pair<RewardedActionID, ShowResult>> calls;
    int readinessCalls = 0;
    for (RewardedActionID id : allRewardedActionIDs) {
        SCOPED_TRACE(static_cast<int>(id));
        EXPECT_FALSE(ads->getIsShowRewardedReady(id));
        ads->addPreparationRewardedEvent(id, [&](RewardedActionID, bool) { ++readinessCalls; });
        EXPECT_EQ(ads->getPreparationRewardedEventCount(id), 1u);
        const std::size_t before = calls.size();
        ads->showRewarded(id, [&](RewardedActionID answered, ShowResult result) { calls.emplace_back(answered, result); });
        ASSERT_EQ(calls.size(), before + 1);
        EXPECT_EQ(calls.back(), std::make_pair(id, ShowResult::notInitialized));
    }
    EXPECT_FALSE(ads->getIsShowInterstitialReady(InterstitialActionID::victory));
    host.step(0.1f);
    EXPECT_EQ(calls.size(), allRewardedActionIDs.size());
    EXPECT_EQ(readinessCalls, 0);
    ads->clearPreparationRewardedEvents();
    EXPECT_EQ(ads->getPreparationRewardedEventCount(RewardedActionID::lightHint), 0u);
    // A request without a handler is answered to no one.
    ads->showRewarded(RewardedActionID::shop, nullptr);
}

// This desktop build has no mediation service: the start says once that advertisements are
// not available here, and the manager stays not started.
TEST(AdvertisementManager, WithoutAServiceTheStartSaysOnceThatAdvertisementsAreNotAvailable) {
    Engine::Host host;
    Game::Managers::InternalData::Manager model;
    model.setDeploymentType(Game::Managers::InternalData::DeploymentType::temporary);
    auto ads = Engine::Object::create("Ads")->addComponent<Manager>();
    TestSupport::LogCapture logs;
    ads->init();
    host.runFor(3.0f, 1.0f / 60.0f);
    ASSERT_EQ(logs.entries().size(), 1u);
    EXPECT_EQ(logs.entries()[0].message, "Managers.Advertisement: advertisements are not available on this platform");
    EXPECT_EQ(logs.entries()[0].type, Engine::Log::Type::info);
    EXPECT_EQ(ads->getProvider(), nullptr);
    EXPECT_FALSE(ads->getIsInitialized());
    EXPECT_FALSE(ads->getIsShowRewardedReady(RewardedActionID::lightHint));
    ShowResult answered = ShowResult::ok;
    ads->showRewarded(RewardedActionID::lightHint, [&](RewardedActionID, ShowResult result) { answered = result; });
    EXPECT_EQ(answered, ShowResult::notInitialized);
}

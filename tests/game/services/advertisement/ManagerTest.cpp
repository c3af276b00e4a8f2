#include "services/advertisement/Manager.h"

#include "engine/core/Host.h"
#include "engine/core/Object.h"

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

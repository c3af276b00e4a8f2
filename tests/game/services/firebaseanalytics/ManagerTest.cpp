#include "services/firebaseanalytics/Manager.h"

#include "engine/core/Host.h"
#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <vector>

namespace Game = Korvalin::Lumetria::Game;

TEST(FirebaseAnalyticsManager, InitReportsNotReadyOnceInALaterFrame) {
    Engine::Host host;
    auto analytics = Engine::Object::create("Analytics")->addComponent<Game::Managers::FirebaseAnalytics::Manager>();
    host.step(0.1f);
    std::vector<bool> outcomes;
    analytics->init(7, [&](bool isSuccessed) { outcomes.push_back(isSuccessed); });
    EXPECT_TRUE(outcomes.empty());
    host.step(0.1f);
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    host.step(0.1f);
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_FALSE(analytics->getIsReady());
}

#include "services/notification/Manager.h"

#include "data/internaldata/Manager.h"
#include "engine/core/Host.h"
#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <vector>

namespace Game = Korvalin::Lumetria::Game;

TEST(NotificationManager, WithoutAProviderInitAndRemoveAllReportFailureOnce) {
    Engine::Host host;
    Game::Managers::InternalData::Manager model;
    auto notifications = Engine::Object::create("Notifications")->addComponent<Game::Managers::Notification::Manager>();
    std::vector<bool> inits;
    notifications->setInitEvent([&](bool isSuccessed) { inits.push_back(isSuccessed); });
    notifications->init();
    EXPECT_EQ(inits, std::vector<bool>{false});
    host.step(0.1f);
    EXPECT_EQ(inits, std::vector<bool>{false});

    std::vector<bool> removals;
    notifications->removeAllNotifications([&](bool isSuccessed) { removals.push_back(isSuccessed); });
    EXPECT_EQ(removals, std::vector<bool>{false});
}

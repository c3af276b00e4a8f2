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

namespace {

// A provider that answers when the test says so.
struct HeldProvider : Game::Managers::Notification::Provider {
    Done initialized;
    int removals = 0;
    bool isRemoved = true;
    void initialize(Done done) override { initialized = std::move(done); }
    void removeAllNotifications(Done done) override {
        ++removals;
        done(isRemoved);
    }
};

} // namespace

TEST(NotificationManager, WithAProviderInitReportsItsOutcomeAndRemoveAllWaitsForIt) {
    for (bool isStarted : {true, false}) {
        SCOPED_TRACE(isStarted);
        Engine::Host host;
        Game::Managers::InternalData::Manager model;
        auto notifications = Engine::Object::create("Notifications")->addComponent<Game::Managers::Notification::Manager>();
        auto provider = std::make_shared<HeldProvider>();
        notifications->setProvider(provider);
        std::vector<bool> inits;
        notifications->setInitEvent([&](bool isSuccessed) { inits.push_back(isSuccessed); });
        notifications->init();
        EXPECT_TRUE(inits.empty());

        // Still initialising: refused at once, the provider is not asked.
        std::vector<bool> removals;
        notifications->removeAllNotifications([&](bool isSuccessed) { removals.push_back(isSuccessed); });
        EXPECT_EQ(removals, std::vector<bool>{false});
        EXPECT_EQ(provider->removals, 0);

        provider->initialized(isStarted);
        EXPECT_EQ(inits, std::vector<bool>{isStarted});
        notifications->removeAllNotifications([&](bool isSuccessed) { removals.push_back(isSuccessed); });
        // A provider that failed to start is dropped.
        EXPECT_EQ(provider->removals, isStarted ? 1 : 0);
        EXPECT_EQ(removals, (std::vector<bool>{false, isStarted}));
    }
}

#include "services/firebaseanalytics/Manager.h"

#include "engine/core/Host.h"
#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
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

namespace {

class ReadyClient final : public Game::Managers::FirebaseAnalytics::Client {
public:
    bool checkIsReady(int) override { return true; }
    void logEvent(const std::string& name) override { events.push_back(name); }
    std::vector<std::string> events;
};

} // namespace

TEST(FirebaseAnalyticsManager, TheVictoryAndLevelCoinEventsGoOutOnlyOnceReady) {
    Engine::Host host;
    auto analytics = Engine::Object::create("Analytics")->addComponent<Game::Managers::FirebaseAnalytics::Manager>();
    auto client = std::make_shared<ReadyClient>();
    analytics->setClient(client);
    analytics->victoryAdvertisementWatched();
    EXPECT_TRUE(client->events.empty());
    analytics->init(7, nullptr);
    host.step(0.1f);
    host.step(0.1f);
    ASSERT_TRUE(analytics->getIsReady());
    analytics->victoryAdvertisementWatched();
    analytics->levelCoinsReceived();
    analytics->additionalWordGiftReceived();
    EXPECT_EQ(client->events,
              (std::vector<std::string>{"afterwin_ad_usage", "level_currency_get", "hid_prize_ad_usage"}));
}

TEST(FirebaseAnalyticsManager, TheDictionaryEventsGoOutOnlyOnceReady) {
    Engine::Host host;
    auto analytics = Engine::Object::create("Analytics")->addComponent<Game::Managers::FirebaseAnalytics::Manager>();
    auto client = std::make_shared<ReadyClient>();
    analytics->setClient(client);
    analytics->crosswordWordDescsOpened();
    EXPECT_TRUE(client->events.empty());
    analytics->init(7, nullptr);
    host.step(0.1f);
    host.step(0.1f);
    ASSERT_TRUE(analytics->getIsReady());
    analytics->crosswordWordDescsOpened();
    analytics->additionalWordDescsOpened();
    analytics->crosswordWordDescriptionAdvertisementWatched();
    analytics->additionalWordDescriptionAdvertisementWatched();
    EXPECT_EQ(client->events, (std::vector<std::string>{"cross_meaning_usage", "hidden_meaning_usage",
                                                        "cros_meaning_ad_usage", "hid_meaning_ad_usage"}));
}

#include "services/amplitudeanalytics/Manager.h"

#include "engine/core/Host.h"
#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Game = Korvalin::Lumetria::Game;
using Game::Managers::AmplitudeAnalytics::Client;
using Game::Managers::AmplitudeAnalytics::Manager;

namespace {

class RecordingClient final : public Client {
public:
    void start(const std::string&, const std::string&) override {}
    void logEvent(const std::string& name, const Properties& properties) override { events.emplace_back(name, properties); }
    std::vector<std::pair<std::string, Properties>> events;
};

} // namespace

TEST(AmplitudeAnalyticsManager, SendsTheLevelAndGoldEventsWithTheirPropertiesInOrderOnceInitialised) {
    Engine::Host host;
    auto analytics = Engine::Object::create("Amplitude")->addComponent<Manager>();
    auto client = std::make_shared<RecordingClient>();
    analytics->setClient(client);
    // Dropped before init.
    analytics->coinsEarned(Game::Enums::CoinsEarningReason::hidden, 94);
    EXPECT_TRUE(client->events.empty());

    analytics->init(7);
    analytics->levelPassed(12, "", "en", 3, 25, 2, 4, 1, 0, 2, true, false, 1, 0);
    analytics->coinsEarned(Game::Enums::CoinsEarningReason::bg, 50);
    ASSERT_EQ(client->events.size(), 2u);
    EXPECT_EQ(client->events[0].first, "Level passed");
    const Client::Properties level = {{"number", "12"},      {"version", ""},         {"language", "en"},
                                      {"mistakes", "3"},     {"gold_earned", "25"},   {"stars_earned", "2"},
                                      {"hid_finded", "4"},   {"hint1_used", "1"},     {"hint2_used", "0"},
                                      {"hint3_used", "2"},   {"cross_hint_used", "1"}, {"hid_hint_used", "0"},
                                      {"cross_ad_used", "1"}, {"hid_ad_used", "0"}};
    EXPECT_EQ(client->events[0].second, level);
    EXPECT_EQ(client->events[1].first, "Gold earned");
    EXPECT_EQ(client->events[1].second, (Client::Properties{{"value", "50"}, {"reason", "bg"}}));
}

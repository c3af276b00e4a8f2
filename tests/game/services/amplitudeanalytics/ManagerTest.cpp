/*
 * Drives the analytics manager by itself with a recording client and checks every event it builds.
 * A shared table pairs each call with the event name and typed properties it must produce. One
 * test sends the whole table through a ready manager, another sends it through managers that lack
 * init or a client and expects silence, and the last checks how init sets the client up. A manager
 * becomes ready only when setClient comes before init.
 */
#include "services/amplitudeanalytics/Manager.h"

#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "meta/tournaments/TournamentType.h"
#include "support/RecordingAnalytics.h"
#include "support/SettingsOverride.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game = Korvalin::Lumetria::Game;
using Game::Enums::CoinsEarningReason;
using Game::Enums::CoinsSpendingReason;
using Game::Managers::AmplitudeAnalytics::Client;
using Game::Managers::AmplitudeAnalytics::Manager;
using Game::Managers::Tournaments::TournamentType;
using Game::Types::DateTime;
using Recording = TestSupport::RecordingAmplitudeClient;

namespace {

// Gives an hour in December 2026. The result of fromParts is dereferenced unchecked, so day and
// hour must form a valid date.
DateTime moment(int day, int hour) { return *DateTime::fromParts(2026, 12, day, hour, 0, 0); }

// One expected event. The call takes the manager as an argument, so the same row can be run
// against a ready manager, an uninitialised one or one without a client. A nullopt in properties
// means that the event carries none at all.
struct Case {
    const char* what;
    std::function<void(Manager&)> send;
    std::string name;
    std::optional<Client::Properties> properties;
};

const std::vector<Case>& cases() {
    // Built on the first call and then shared by the tests. Values are chosen to reveal mix-ups:
    // the first levelPassed row sends true, false, 1, 0 and expects cross_hint_used 1,
    // hid_hint_used 0, cross_ad_used 1, hid_ad_used 0, so flags travel as integers; the second row
    // turns all four around between zero and nonzero. Other rows pin down translations: the
    // tournament flag becomes "on" or "off", TournamentType::stars becomes "star", and the
    // tournament events put the date first although it is passed after the level, language and
    // type.
    static const std::vector<Case> all = {
        {"registered", [](Manager& m) { m.registered(); }, "Launch first time", std::nullopt},
        {"loggedIn", [](Manager& m) { m.loggedIn(3); }, "Session start", Client::Properties{{"count", 3}}},
        {"applicationExited", [](Manager& m) { m.applicationExited(125); }, "Session end",
         Client::Properties{{"time", 125}}},
        {"levelPassed", [](Manager& m) { m.levelPassed(12, "", "en", 3, 25, 2, 4, 1, 0, 2, true, false, 1, 0); },
         "Level passed",
         Client::Properties{{"number", 12},      {"version", std::string()}, {"language", std::string("en")},
                            {"mistakes", 3},     {"gold_earned", 25},        {"stars_earned", 2},
                            {"hid_finded", 4},   {"hint1_used", 1},          {"hint2_used", 0},
                            {"hint3_used", 2},   {"cross_hint_used", 1},     {"hid_hint_used", 0},
                            {"cross_ad_used", 1}, {"hid_ad_used", 0}}},
        {"levelPassed with the other flag", [](Manager& m) { m.levelPassed(1, "", "ru", 0, 15, 3, 0, 0, 0, 0, false, true, 0, 2); },
         "Level passed",
         Client::Properties{{"number", 1},       {"version", std::string()}, {"language", std::string("ru")},
                            {"mistakes", 0},     {"gold_earned", 15},        {"stars_earned", 3},
                            {"hid_finded", 0},   {"hint1_used", 0},          {"hint2_used", 0},
                            {"hint3_used", 0},   {"cross_hint_used", 0},     {"hid_hint_used", 1},
                            {"cross_ad_used", 0}, {"hid_ad_used", 2}}},
        {"shopClosed", [](Manager& m) { m.shopClosed("MainMenu", 1, 2, 3, 4); }, "Shop Open",
         Client::Properties{{"scene", std::string("MainMenu")},
                            {"ad_product_take", 1},
                            {"ad_product_get", 2},
                            {"in_app_purchase_press", 3},
                            {"in_app_purchase_get", 4}}},
        {"coinsSpent", [](Manager& m) { m.coinsSpent(9, CoinsSpendingReason::hint2, 60, true); }, "Gold spent",
         Client::Properties{{"level", 9},
                            {"value", 60},
                            {"reason", std::string("hint2")},
                            {"tournament", std::string("on")}}},
        {"coinsSpent without a tournament", [](Manager& m) { m.coinsSpent(4, CoinsSpendingReason::hiddenbought, 99, false); },
         "Gold spent",
         Client::Properties{{"level", 4},
                            {"value", 99},
                            {"reason", std::string("hiddenbought")},
                            {"tournament", std::string("off")}}},
        {"coinsEarned", [](Manager& m) { m.coinsEarned(CoinsEarningReason::bg, 50); }, "Gold earned",
         Client::Properties{{"value", 50}, {"reason", std::string("bg")}}},
        {"shopProductPurchased", [](Manager& m) { m.shopProductPurchased("Game", 360, "com.korvalin.lumetria.360gold"); },
         "In app purchase",
         Client::Properties{{"scene", std::string("Game")},
                            {"value", 360},
                            {"name", std::string("com.korvalin.lumetria.360gold")}}},
        {"tournamentStarted", [](Manager& m) { m.tournamentStarted(14, "en", TournamentType::stars, moment(18, 9)); },
         "Tournament_start",
         Client::Properties{{"date", moment(18, 9)},
                            {"type", std::string("star")},
                            {"level", 14},
                            {"language", std::string("en")}}},
        {"tournamentStarted for letters",
         [](Manager& m) { m.tournamentStarted(2, "ru", TournamentType::crosswordWordLetters, moment(1, 0)); },
         "Tournament_start",
         Client::Properties{{"date", moment(1, 0)},
                            {"type", std::string("letter")},
                            {"level", 2},
                            {"language", std::string("ru")}}},
        {"tournamentEnded",
         [](Manager& m) { m.tournamentEnded(14, "ru", TournamentType::additionalWords, moment(19, 9), 2, 31); },
         "Tournament_end",
         Client::Properties{{"date", moment(19, 9)},
                            {"type", std::string("hidden")},
                            {"place", 2},
                            {"count", 31},
                            {"level", 14},
                            {"language", std::string("ru")}}},
    };
    return all;
}

class AmplitudeAnalyticsManager : public ::testing::Test {
protected:
    // Members are constructed from top to bottom, so the host and the settings are in place when
    // the manager is created, and they are destroyed in reverse, after it.
    Engine::Host host;
    // The key set here comes back as the first value of the client's init call in the setup test.
    TestSupport::SettingsOverride settings{[](Engine::Settings& s) { s.extra[Manager::serviceKeySetting] = "0123abcd"; }};
    std::shared_ptr<Manager> analytics = Engine::Object::create("Amplitude")->addComponent<Manager>();
    // Not attached to the manager here: each test decides whether and when setClient is called.
    std::shared_ptr<Recording> client = std::make_shared<Recording>();
};

} // namespace

TEST_F(AmplitudeAnalyticsManager, EveryOperationSendsItsEventWithItsTypedPropertiesInOrder) {
    // The client has to be set before init; without one, init leaves the manager uninitialised and
    // the rows would send nothing.
    analytics->setClient(client);
    analytics->init(7);
    for (const auto& c : cases()) {
        // Names the row in a failure message, since all rows share the same assertions.
        SCOPED_TRACE(c.what);
        // Cleared for each row, so a size of one proves that this call sent exactly one event and
        // events[0] is its own.
        client->events.clear();
        c.send(*analytics);
        ASSERT_EQ(client->events.size(), 1u);
        EXPECT_EQ(client->events[0].name, c.name);
        // Compares optionals: a nullopt row matches only an event without properties, and an empty
        // list would not pass for it.
        EXPECT_EQ(client->events[0].properties, c.properties);
    }
}

TEST_F(AmplitudeAnalyticsManager, NothingIsSentBeforeInitOrWithoutAClient) {
    analytics->setClient(client);
    // The client is attached but init has not run, so each call must be dropped. The empty setup
    // list also shows that setClient alone does not configure the client.
    for (const auto& c : cases()) c.send(*analytics);
    EXPECT_TRUE(client->events.empty());
    EXPECT_TRUE(client->setup.empty());

    auto clientless = Engine::Object::create("Clientless")->addComponent<Manager>();
    // With no client to start, init returns without marking the manager as initialised, and the
    // calls below have to pass without one to send to.
    clientless->init(7);
    EXPECT_FALSE(clientless->getIsInitialized());
    for (const auto& c : cases()) c.send(*clientless);
    EXPECT_TRUE(client->events.empty());
}

TEST_F(AmplitudeAnalyticsManager, InitPointsTheClientAtTheEndpointWithLoggingAndSessionsOnThenStartsItWithTheUser) {
    analytics->setClient(client);
    analytics->init(4021);
    EXPECT_TRUE(analytics->getIsInitialized());
    // The address, logging and session settings must all reach the client before its init, which
    // comes last and carries the key and the user ID.
    EXPECT_EQ(client->setup, (std::vector<std::string>{std::string("setServerUrl ") + Manager::serverUrl, "setLogging on",
                                                       "trackSessionEvents on", "init 0123abcd 4021"}));
    // Never started twice.
    analytics->init(4021);
    // Four is the three settings and the one init of the first call; a second full run would make
    // it eight.
    EXPECT_EQ(client->setup.size(), 4u);
}

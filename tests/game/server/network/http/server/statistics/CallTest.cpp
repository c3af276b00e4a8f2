/*
 * Checks what the statistics calls put on the wire and what they hand back on failure. Each action
 * goes out as the same five common fields, then its actionID and its arguments, if it has some, as
 * pi1 and pi2. The tests run a call to its end and read the fields back from the server double.
 * The failure test also watches the updateToken and log requests, because a failed statistics call
 * must set off neither.
 */
#include "server/network/http/server/statistics/Call.h"

#include "server/network/http/server/statistics/FunAddCoins.h"
#include "server/network/http/server/statistics/FunBuyHint.h"
#include "server/network/http/server/statistics/FunClickBuyButtonInShop.h"
#include "server/network/http/server/statistics/FunCollectDailyWord.h"
#include "support/ServerFixture.h"
#include "support/SettingsOverride.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
namespace Statistics = Game::Network::Http::Server::Statistics;
using Fault = TestSupport::ServerDouble::Fault;
using Fields = std::vector<std::pair<std::string, std::string>>;

using StatisticsRequest = TestSupport::ServerFixture;

TEST_F(StatisticsRequest, EachActionSendsItsFieldsInOrder) {
    // Puts the common fields in front of an action's own, so each comparison covers the full list
    // and its order, and an extra or missing field fails it too.
    auto expected = [&](Fields tail) {
        Fields all = {{"protocolVersion", "1"}, {"function", "statistics"}, {"userID", std::to_string(account.userID)},
                      {"token", token()},       {"deploymentType", "temporary"}};
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    (void)run(Statistics::FunBuyHint::callAsync(Statistics::FunBuyHint::HintType::zipper, 45, 0.0f));
    (void)run(Statistics::FunAddCoins::callAsync(Statistics::FunAddCoins::AddType::additionalWords, 10, 0.0f));
    (void)run(Statistics::FunClickBuyButtonInShop::callAsync(Statistics::FunClickBuyButtonInShop::Place::game,
                                                              *Game::Types::Decimal::parse("120"), 0.0f));
    auto last = run(Statistics::FunCollectDailyWord::callAsync(0.0f));
    EXPECT_TRUE(last.checkSuccess());
    EXPECT_TRUE(last.data.has_value());
    auto sent = game.requests("statistics");
    ASSERT_EQ(sent.size(), 4u);
    // Enum arguments travel as numbers: HintType::zipper is 2, AddType::additionalWords is 2 and
    // Place::game is 1. The plain argument follows as pi2.
    EXPECT_EQ(sent[0].fields, expected({{"actionID", "0"}, {"pi1", "2"}, {"pi2", "45"}}));
    EXPECT_EQ(sent[1].fields, expected({{"actionID", "1"}, {"pi1", "2"}, {"pi2", "10"}}));
    EXPECT_EQ(sent[2].fields, expected({{"actionID", "2"}, {"pi1", "1"}, {"pi2", "120"}}));
    // An action without arguments leaves pi1 and pi2 out instead of sending them empty.
    EXPECT_EQ(sent[3].fields, expected({{"actionID", "3"}}));
}

TEST_F(StatisticsRequest, TheCostKeepsItsDecimalsWithTheCulturesSeparator) {
    struct Case {
        const char* culture;
        const char* cost;
        const char* pi2;
    };
    // The cost is parsed from text with a point under both cultures; only the sent text follows
    // the culture. Trailing zeros stay, so 1.50 is not cut to 1.5, and 1234.5 gets no thousands
    // separator under ru-RU, just the comma.
    for (const Case& c : {Case{"en-US", "1.50", "1.50"}, Case{"ru-RU", "1.50", "1,50"}, Case{"ru-RU", "1234.5", "1234,5"},
                          Case{"en-US", "0.990", "0.990"}, Case{"ru-RU", "199", "199"}}) {
        TestSupport::SettingsOverride culture([&](Engine::Settings& s) { s.culture = c.culture; });
        // Drops the request of the previous case, so that sent[0] below belongs to this one.
        game.clearRequests();
        (void)run(Statistics::FunClickBuyButtonInShop::callAsync(Statistics::FunClickBuyButtonInShop::Place::mainMenu,
                                                                  *Game::Types::Decimal::parse(c.cost), 0.0f));
        auto sent = game.requests("statistics");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].field("pi2"), c.pi2) << c.culture << " " << c.cost;
    }
}

TEST_F(StatisticsRequest, FailuresComeBackAsCodesAndNothingIsReportedOrRenewed) {
    game.setFault("statistics", Fault::reply(2, 2, "", 1));
    auto expired = run(Statistics::FunCollectDailyWord::callAsync(0.0f));
    EXPECT_TRUE(expired.checkTokenExpired());
    EXPECT_FALSE(expired.data.has_value());
    game.setFault("statistics", Fault::http(500, "down", 1));
    auto failed = run(Statistics::FunAddCoins::callAsync(Statistics::FunAddCoins::AddType::shop, 500, 0.0f));
    EXPECT_EQ(failed.httpCode, Game::Network::Http::Code::error);
    // A renewal or a report would go out as a request of its own, so a few frames run before the
    // lists are checked for being empty.
    host.host().runFor(0.1f, TestSupport::HttpTestHost::frameTime);
    EXPECT_TRUE(game.requests("updateToken").empty());
    EXPECT_TRUE(log.requests().empty());

    model.setIsAlwaysOffline(true);
    auto offline = run(Statistics::FunCollectDailyWord::callAsync(0.0f));
    EXPECT_EQ(offline.debugNetworkData, "Always offline!");
    // Still the two requests from the failures above: the offline call ended without reaching the
    // server.
    EXPECT_EQ(game.requests("statistics").size(), 2u);
}

} // namespace

/*
 * Checks the behaviour that the statistics fronts share, using a few of them as samples. Offline
 * they succeed without sending, a lost connection switches the game offline but still reports
 * success, and a success switches it back online. A token refusal reaches the caller as it came,
 * so a new login is left to the caller.
 */
#include "server/connection/statistics/Call.h"

#include "server/connection/statistics/FunAddCoins.h"
#include "server/connection/statistics/FunBuyHint.h"
#include "server/connection/statistics/FunClickBuyButtonInShop.h"
#include "server/connection/statistics/FunCollectDailyWord.h"
#include "support/FrontsFixture.h"

#include <gtest/gtest.h>

namespace {

namespace Game = Korvalin::Lumetria::Game;
namespace Fronts = Game::Managers::Connection::Statistics;
namespace Requests = Game::Network::Http::Server::Statistics;
using Fault = TestSupport::ServerDouble::Fault;
using FaultKind = TestSupport::ServerDouble::FaultKind;

using StatisticsFront = TestSupport::FrontsFixture;

TEST_F(StatisticsFront, OfflineNothingIsSentAndANetworkFailureGoesOfflineWithASuccess) {
    game.setFault("statistics", Fault::of(FaultKind::closeConnection, 1));
    auto lost = run(Fronts::FunBuyHint::callAsync(Requests::FunBuyHint::HintType::light, 30, 0.0f));
    EXPECT_TRUE(lost.checkSuccess());
    EXPECT_TRUE(lost.data.has_value());
    EXPECT_FALSE(connection().getIsOnline());
    // Removes the request that was lost, so the empty list at the end speaks for the skipped calls
    // alone.
    game.clearRequests();

    // Two fronts with different arguments take the same offline path.
    for (int i = 0; i < 2; ++i) {
        auto skipped = i == 0 ? run(Fronts::FunAddCoins::callAsync(Requests::FunAddCoins::AddType::game, 15, 0.0f))
                              : run(Fronts::FunClickBuyButtonInShop::callAsync(
                                    Requests::FunClickBuyButtonInShop::Place::game, Game::Types::Decimal(120), 0.0f));
        EXPECT_TRUE(skipped.checkSuccess());
        EXPECT_TRUE(skipped.isLocalAnswer);
    }
    // Without this, a request sent after the answer would go unnoticed.
    settle();
    EXPECT_TRUE(game.requests().empty());
}

TEST_F(StatisticsFront, ASuccessSwitchesOnlineAndATokenCodeComesBackUnchanged) {
    connection().setIsOnline(false, false);
    // A call under way when the game went offline: its success brings the game back.
    connection().setIsOnline(true, false);
    auto counted = run(Fronts::FunCollectDailyWord::callAsync(0.0f));
    EXPECT_TRUE(counted.checkSuccess());
    EXPECT_FALSE(counted.isLocalAnswer);
    EXPECT_TRUE(connection().getIsOnline());

    // The server did answer, so a refused token is no reason to go offline.
    game.setFault("statistics", Fault::reply(3, 3, "", 1));
    auto refused = run(Fronts::FunCollectDailyWord::callAsync(0.0f));
    EXPECT_TRUE(refused.checkInvalidToken());
    EXPECT_TRUE(connection().getIsOnline());
    settle();
    // No login was started behind the caller's back, even after pending work has run.
    EXPECT_TRUE(game.requests("login").empty());
}

} // namespace

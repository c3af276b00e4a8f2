/*
 * Checks where a login answer comes from and what it leaves behind in the connection state and the
 * login file. With false as second argument the front answers from the device while offline and
 * switches the game on or off by the outcome; with true it sends even offline and leaves the
 * switch alone. Refusals by the server are passed on and never replaced by a local answer.
 */
#include "server/connection/login/Function.h"

#include "support/FrontsFixture.h"

#include <gtest/gtest.h>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::Managers::Connection::Login::Function;
using Fault = TestSupport::ServerDouble::Fault;
using FaultKind = TestSupport::ServerDouble::FaultKind;

using LoginFront = TestSupport::FrontsFixture;

TEST_F(LoginFront, OfflineTheLoadingScreensLoginAnswersFromTheDeviceAndTheChecksIsSent) {
    saves.getLoginEntity()->addOrUpdate("supportID", "S-saved");
    goOffline();
    game.clearRequests();
    auto local = run(Function::callAsync(1.5f, false));
    ASSERT_TRUE(local.checkSuccess());
    EXPECT_TRUE(local.isLocalAnswer);
    EXPECT_EQ(local.data->getDeploymentUserID(), "device-abc");
    EXPECT_EQ(local.data->getSupportID(), "S-saved");
    // A local answer has no account behind it: the user ID is 0 and the token empty, so it cannot
    // serve for calls that need either.
    EXPECT_EQ(local.data->getUserID(), 0);
    EXPECT_EQ(local.data->getToken(), "");
    EXPECT_FALSE(local.data->getIsNewUser());
    // Lets pending work run first, so that a request sent late would be seen too.
    settle();
    EXPECT_TRUE(game.requests().empty());

    // The connection check's login goes out and leaves the switch to the check.
    auto sent = run(Function::callAsync(0.0f, true));
    ASSERT_TRUE(sent.checkSuccess());
    EXPECT_FALSE(sent.isLocalAnswer);
    EXPECT_EQ(sent.data->getUserID(), account.userID);
    EXPECT_EQ(game.requests("login").size(), 1u);
    EXPECT_FALSE(connection().getIsOnline());
    // The saved support ID is replaced although the game is still offline.
    EXPECT_EQ(saved("Login.txt", "supportID"), account.supportID);
}

TEST_F(LoginFront, ASuccessSwitchesOnlineAndKeepsTheIdentityButNotTheToken) {
    connection().setIsOnline(false, false);
    connection().setIsOnline(true, false);
    // Seeded with another value, so that the file shows the login overwrote it.
    saves.getLoginEntity()->addOrUpdate("deploymentType", "local");
    auto result = run(Function::callAsync(0.0f, false));
    ASSERT_TRUE(result.checkSuccess());
    EXPECT_TRUE(connection().getIsOnline());
    EXPECT_EQ(saved("Login.txt", "deploymentType"), "temporary");
    EXPECT_EQ(saved("Login.txt", "deploymentUserID"), "device-abc");
    EXPECT_EQ(saved("Login.txt", "supportID"), account.supportID);
    EXPECT_EQ(saved("Login.txt", "token"), std::nullopt);
}

TEST_F(LoginFront, ANetworkFailureSwitchesOfflineAndAnswersFromTheDevice) {
    game.setFault("login", Fault::of(FaultKind::closeConnection, 1));
    auto result = run(Function::callAsync(0.0f, false));
    ASSERT_TRUE(result.checkSuccess());
    EXPECT_TRUE(result.isLocalAnswer);
    EXPECT_EQ(result.data->getUserID(), 0);
    EXPECT_FALSE(connection().getIsOnline());

    game.setFault("login", Fault::reply(5, 14, "unknown deployment user", 1));
    // The failure above left the game offline, where this login would be answered locally and
    // never meet the second fault.
    connection().setIsOnline(true, false);
    auto refused = run(Function::callAsync(0.0f, false));
    EXPECT_EQ(refused.serverCode, Game::Network::Http::Server::Code::error);
    EXPECT_FALSE(refused.isLocalAnswer);
}

} // namespace

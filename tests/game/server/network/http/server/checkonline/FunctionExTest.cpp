/*
 * Covers the online check that can also log the player in. When the check succeeds and the model
 * holds no login, a login follows and its record is stored, but the caller still receives the
 * check's own result. The cases vary whether a login exists, whether the login gets a reply and
 * whether the check succeeds, then look at the model and the number of login requests.
 */
#include "server/network/http/server/checkonline/FunctionEx.h"

#include "support/FrontsFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace Game = Korvalin::Lumetria::Game;
namespace Server = Game::Network::Http::Server;
using Fault = TestSupport::ServerDouble::Fault;
using FaultKind = TestSupport::ServerDouble::FaultKind;

class CheckOnlineFunctionEx : public TestSupport::FrontsFixture {
protected:
    // Puts the model in the state before any login: user ID 0 and an empty token, with the
    // device's ID kept, and the connection offline.
    void withoutLogin() {
        model.setLoginData(std::make_shared<Server::Login::Data>("device-abc", 0, "", "", false));
        goOffline();
        // The server answers a check without a login too.
        game.setFault("checkOnline", Fault::reply(0, 0, R"({"isOnline":true})"));
    }
};

TEST_F(CheckOnlineFunctionEx, ASucceedingCheckWithoutALoginLogsInEvenOfflineAndKeepsItsOwnResult) {
    withoutLogin();
    auto result = run(Server::CheckOnline::FunctionEx::callAsync(0.0f));
    ASSERT_TRUE(result.checkSuccess());
    EXPECT_TRUE(result.data->getIsOnline());
    EXPECT_EQ(game.requests("login").size(), 1u);
    // The offline state must not stop this login: it goes to the server, and the account it
    // returns replaces the record with user ID 0.
    EXPECT_EQ(model.getLoginData()->getUserID(), account.userID);
    EXPECT_EQ(token(), game.account(account.userID)->token);
    // Switching online is the connection manager's part.
    EXPECT_FALSE(connection().getIsOnline());
}

TEST_F(CheckOnlineFunctionEx, ALoginWithoutAReplyIsNotStored) {
    withoutLogin();
    game.setFault("login", Fault::of(FaultKind::closeConnection, 1));
    auto result = run(Server::CheckOnline::FunctionEx::callAsync(0.0f));
    EXPECT_TRUE(result.checkSuccess());
    // A failed login does not spoil the successful check, and the earlier record stays whole,
    // including the device ID.
    EXPECT_EQ(model.getLoginData()->getUserID(), 0);
    EXPECT_EQ(model.getLoginData()->getDeploymentUserID(), "device-abc");
}

TEST_F(CheckOnlineFunctionEx, WithALoginOrWithATokenCodeNoLoginIsMade) {
    auto loggedIn = run(Server::CheckOnline::FunctionEx::callAsync(0.0f));
    EXPECT_TRUE(loggedIn.checkSuccess());
    game.invalidateToken(account.userID);
    auto refused = run(Server::CheckOnline::FunctionEx::callAsync(0.0f));
    // The token code is passed on as it came. getData and setData would log in at this point, but
    // the check leaves the repair to others.
    EXPECT_TRUE(refused.checkInvalidToken());
    EXPECT_TRUE(game.requests("login").empty());
}

} // namespace

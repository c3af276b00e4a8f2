/*
 * Runs the token renewal that can log in by itself: an expired token goes straight back to the
 * caller, while an invalid one leads to a login and a second try.
 */
#include "server/network/http/server/updatetoken/FunctionEx.h"

#include "support/FrontsFixture.h"

#include <gtest/gtest.h>

namespace {

using Fault = TestSupport::ServerDouble::Fault;
namespace Server = Korvalin::Lumetria::Game::Network::Http::Server;

using UpdateTokenFunctionEx = TestSupport::FrontsFixture;

TEST_F(UpdateTokenFunctionEx, TokenExpiredComesBackAndInvalidTokenLogsInAndAsksAgain) {
    game.setFault("updateToken", Fault::reply(2, 2, "", 1));
    auto expired = run(Server::UpdateToken::FunctionEx::callAsync(0.0f));
    EXPECT_TRUE(expired.checkTokenExpired());
    EXPECT_TRUE(game.requests("login").empty());

    game.invalidateToken(account.userID);
    auto renewed = run(Server::UpdateToken::FunctionEx::callAsync(3.0f));
    ASSERT_TRUE(renewed.checkSuccess()) << renewed.getErrorMessage();
    EXPECT_EQ(renewed.data->getToken(), game.account(account.userID)->token);
    EXPECT_EQ(game.requests("login").size(), 1u);
    // One request got the faulted reply, one was refused for the invalid token, and one succeeded
    // after the login.
    EXPECT_EQ(game.requests("updateToken").size(), 3u);
    settle();
    EXPECT_EQ(saved("Login.txt", "deploymentUserID"), "device-abc");
}

} // namespace

/*
 * Checks the plain token renewal, which sends one request and returns its outcome without logging
 * in. The tests compare the token in the result with the one the server double holds, and count
 * log requests to see which failures are reported.
 */
#include "server/network/http/server/updatetoken/Function.h"
#include "support/ServerFixture.h"

#include <gtest/gtest.h>

namespace {

namespace Server = Korvalin::Lumetria::Game::Network::Http::Server;
using Fault = TestSupport::ServerDouble::Fault;
using FaultKind = TestSupport::ServerDouble::FaultKind;

using UpdateTokenFunction = TestSupport::ServerFixture;

TEST_F(UpdateTokenFunction, RenewsAnExpiredToken) {
    game.expireToken(account.userID);
    auto result = run(Server::UpdateToken::Function::callAsync(0.0f));
    ASSERT_TRUE(result.checkSuccess()) << result.getErrorMessage();
    // The request carries the token from before the renewal; the new one is read from the double
    // below.
    EXPECT_EQ(game.requests()[0].body,
              "protocolVersion=1&function=updateToken&userID=" + std::to_string(account.userID) + "&token=" + account.token);
    EXPECT_EQ(result.data->getToken(), game.account(account.userID)->token);
}

TEST_F(UpdateTokenFunction, ReportsTokenExpiredButNotInvalidToken) {
    game.setFault("updateToken", Fault::reply(2, 2, "", 1));
    EXPECT_TRUE(run(Server::UpdateToken::Function::callAsync(0.0f)).checkTokenExpired());
    ASSERT_EQ(log.requests().size(), 1u);
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(log.requests()[0].field("message")->rfind("Network.UpdateToken: ", 0), 0u);
    game.invalidateToken(account.userID);
    EXPECT_TRUE(run(Server::UpdateToken::Function::callAsync(0.0f)).checkInvalidToken());
    // The count is still one, so the invalid token added no report.
    EXPECT_EQ(log.requests().size(), 1u);
}

TEST_F(UpdateTokenFunction, AReplyWithoutItsPayloadIsNoSuccess) {
    // Both codes say success but the data is empty. The call exists to deliver a token, so this
    // counts as a failure, unlike a setData reply without data.
    game.setFault("updateToken", Fault::reply(0, 0, "", 1));
    auto result = run(Server::UpdateToken::Function::callAsync(0.0f));
    EXPECT_FALSE(result.checkSuccess());
    EXPECT_EQ(result.debugHttpData, "Invalid payload: no payload (0 bytes)");
}

} // namespace

/*
 * Checks the plain online check: the request it sends, how it reads the isOnline flag, and that
 * its failures stay out of the log server. The caller learns of a failure from the result alone.
 */
#include "server/network/http/server/checkonline/Function.h"
#include "support/ServerFixture.h"

#include <gtest/gtest.h>

namespace {

namespace Server = Korvalin::Lumetria::Game::Network::Http::Server;
using Fault = TestSupport::ServerDouble::Fault;
using FaultKind = TestSupport::ServerDouble::FaultKind;

using CheckOnlineFunction = TestSupport::ServerFixture;

TEST_F(CheckOnlineFunction, SendsUserAndTokenAndReadsTheFlag) {
    auto result = run(Server::CheckOnline::Function::callAsync(0.0f));
    ASSERT_TRUE(result.checkSuccess());
    EXPECT_TRUE(result.data->getIsOnline());
    EXPECT_EQ(game.requests()[0].body,
              "protocolVersion=1&function=checkOnline&userID=" + std::to_string(account.userID) + "&token=" + account.token);
}

TEST_F(CheckOnlineFunction, AMissingFlagReadsFalse) {
    // An object without the flag is still a valid payload. The call succeeds and the player counts
    // as not online, so success alone does not mean online.
    game.setFault("checkOnline", Fault::reply(0, 0, "{}", 1));
    auto result = run(Server::CheckOnline::Function::callAsync(0.0f));
    ASSERT_TRUE(result.checkSuccess());
    EXPECT_FALSE(result.data->getIsOnline());
}

// Tries both kinds of failure, an HTTP error and a closed connection, because other calls report
// each of them.
TEST_F(CheckOnlineFunction, ReportsNothing) {
    game.setFault("checkOnline", Fault::http(500, "down", 1));
    EXPECT_EQ(run(Server::CheckOnline::Function::callAsync(0.0f)).debugHttpData, "down");
    game.setFault("checkOnline", Fault::of(FaultKind::closeConnection, 1));
    EXPECT_EQ(run(Server::CheckOnline::Function::callAsync(0.0f)).networkCode, Korvalin::Lumetria::Game::Network::Code::error);
    // A report would be sent after the call has ended, so some frames are run first. Without them
    // the log could look empty merely because nothing had arrived yet.
    host.host().runFor(0.1f, TestSupport::HttpTestHost::frameTime);
    EXPECT_TRUE(log.requests().empty());
}

} // namespace

/*
 * Checks the addUsername call from its encoded request body through to the stored name, then what
 * it accepts as success and how it reports a failure. Each case runs one call against the game
 * server double and reads the outcome from the result, the player's document or the log double.
 */
#include "server/network/http/server/addusername/Function.h"
#include "support/ServerFixture.h"

#include <gtest/gtest.h>

namespace {

namespace Server = Korvalin::Lumetria::Game::Network::Http::Server;
using Fault = TestSupport::ServerDouble::Fault;
using FaultKind = TestSupport::ServerDouble::FaultKind;

using AddUsernameFunction = TestSupport::ServerFixture;

TEST_F(AddUsernameFunction, SendsTheNameAndStoresIt) {
    auto result = run(Server::AddUsername::Function::callAsync("Анна & Co", 0.0f));
    EXPECT_TRUE(result.checkSuccess());
    EXPECT_TRUE(result.data.has_value());
    // The name is sent as percent-encoded UTF-8 bytes with lower-case hex, so the first letter
    // becomes %d0%90. The space is %20 and not a plus sign, and the ampersand is %26, since a bare
    // one would start a new field.
    EXPECT_EQ(game.requests()[0].body, "protocolVersion=1&function=addUsername&userID=" + std::to_string(account.userID) +
                                           "&token=" + account.token + "&username=%d0%90%d0%bd%d0%bd%d0%b0%20%26%20Co");
    EXPECT_EQ(game.document(account.userID)["username"], "Анна & Co");
}

TEST_F(AddUsernameFunction, AnEmptyReplyObjectIsASuccess) {
    // This call needs no payload, so an empty object passes. Login treats the same reply as a
    // failure.
    game.setFault("addUsername", Fault::of(FaultKind::emptyObject, 1));
    EXPECT_TRUE(run(Server::AddUsername::Function::callAsync("a", 0.0f)).checkSuccess());
}

TEST_F(AddUsernameFunction, AFailureIsReportedUnderItsTypeName) {
    game.setFault("addUsername", Fault::http(502, "", 1));
    (void)run(Server::AddUsername::Function::callAsync("a", 0.0f));
    ASSERT_EQ(log.requests().size(), 1u);
    // The 502 has an empty body, so the status line takes its place as the debug text.
    EXPECT_EQ(log.requests()[0].field("message"),
              "Network.AddUsername: networkCode=ok, httpCode=error, debugHttpData=\"HTTP/1.1 502 Bad Gateway\"");
}

} // namespace

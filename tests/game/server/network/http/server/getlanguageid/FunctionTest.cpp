/*
 * Checks the call that reads just the player's language from the server: the normal value, a reply
 * without it, and which failures reach the log server. The call shares the document that getData
 * reads but returns a single member.
 */
#include "server/network/http/server/getlanguageid/Function.h"
#include "support/ServerFixture.h"

#include <gtest/gtest.h>

namespace {

namespace Server = Korvalin::Lumetria::Game::Network::Http::Server;
using Fault = TestSupport::ServerDouble::Fault;
using FaultKind = TestSupport::ServerDouble::FaultKind;

using GetLanguageIDFunction = TestSupport::ServerFixture;

TEST_F(GetLanguageIDFunction, ReadsTheStoredLanguage) {
    game.changeDocument(account.userID, [](auto& d) { d["languageID"] = "ru"; });
    auto result = run(Server::GetLanguageID::Function::callAsync(0.0f));
    ASSERT_TRUE(result.checkSuccess());
    EXPECT_EQ(result.data->getLanguageID(), "ru");
    // The four fields are the protocol version, the function name, the user ID and the token. The
    // call adds none of its own.
    EXPECT_EQ(game.requests()[0].fields.size(), 4u);
}

TEST_F(GetLanguageIDFunction, AMissingLanguageReadsEmpty) {
    // The object holds another member, so the payload is there and only the language is absent.
    // That reads as an empty text, not as an error, and callers must expect it.
    game.setFault("getLanguageID", Fault::reply(0, 0, "{\"other\":1}", 1));
    auto result = run(Server::GetLanguageID::Function::callAsync(0.0f));
    ASSERT_TRUE(result.checkSuccess());
    EXPECT_EQ(result.data->getLanguageID(), "");
}

TEST_F(GetLanguageIDFunction, ReportsFailuresButNotTokenCodes) {
    game.expireToken(account.userID);
    EXPECT_TRUE(run(Server::GetLanguageID::Function::callAsync(0.0f)).checkTokenExpired());
    game.setFault("getLanguageID", Fault::reply(5, 10, "no such player", 1));
    auto failed = run(Server::GetLanguageID::Function::callAsync(0.0f));
    // Two calls have failed by now but only one report exists, so the expired token before it was
    // not reported.
    ASSERT_EQ(log.requests().size(), 1u);
    EXPECT_EQ(log.requests()[0].field("message"), "Network.GetLanguageID: " + failed.getErrorMessage());
}

} // namespace

/*
 * Sends setData calls to a server double and compares the exact request bodies it received, then
 * checks how its replies come back as result codes. The tests share the fixture's account, whose
 * userID and token go into each expected body. Failures are watched in two places, the returned
 * result and the requests seen by log, so a code that only goes back to the caller can be told
 * from one that is also reported.
 */
#include "server/network/http/server/setdata/Function.h"
#include "support/ServerFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

namespace Server = Korvalin::Lumetria::Game::Network::Http::Server;
using Fault = TestSupport::ServerDouble::Fault;
using FaultKind = TestSupport::ServerDouble::FaultKind;

class SetDataFunction : public TestSupport::ServerFixture {
protected:
    std::string common() const {
        return "protocolVersion=1&function=setData&userID=" + std::to_string(account.userID) + "&token=" + account.token;
    }
};

TEST_F(SetDataFunction, SendsOneValueOrAMapInItsOrderAfterTheCommonFields) {
    EXPECT_TRUE(run(Server::SetData::Function::callAsync("coins", "120", 0.0f)).checkSuccess());
    // The second body keeps this order, which is not alphabetical, so the parameters must hold
    // their insertion order; a sorting map would put experience first.
    Server::Request::Parameters values = {{"stars", "3"}, {"openedWordsEn", "0 1 2"}, {"experience", "15"}};
    auto result = run(Server::SetData::Function::callAsync(values, 0.0f));
    EXPECT_TRUE(result.checkSuccess());
    EXPECT_TRUE(result.data.has_value());
    auto sent = game.requests("setData");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].body, common() + "&coins=120");
    // Spaces inside a value are sent as %20, so "0 1 2" becomes 0%201%202.
    EXPECT_EQ(sent[1].body, common() + "&stars=3&openedWordsEn=0%201%202&experience=15");
    // The value travels as the text "3" but compares equal to a number in the double's document.
    EXPECT_EQ(game.document(account.userID)["stars"], 3);
}

TEST_F(SetDataFunction, AnEmptyMapSendsOnlyTheCommonFields) {
    EXPECT_TRUE(run(Server::SetData::Function::callAsync(Server::Request::Parameters{}, 0.0f)).checkSuccess());
    EXPECT_EQ(game.requests("setData")[0].body, common());
}

TEST_F(SetDataFunction, ANameRepeatingACommonFieldEndsTheCallBeforeAnythingIsSent) {
    for (const char* name : {"protocolVersion", "function", "userID", "token"}) {
        auto task = Server::SetData::Function::callAsync(name, "1", 0.0f);
        // The task is done before a frame has run, so the name is refused during the call itself.
        // The error is held in the task and thrown by result(), not by callAsync().
        ASSERT_TRUE(task.isDone());
        EXPECT_THROW(task.result(), std::invalid_argument) << name;
    }
    // Gives a request that was wrongly started time to reach the double; without these frames the
    // empty check would prove little.
    host.host().runFor(0.1f, TestSupport::HttpTestHost::frameTime);
    EXPECT_TRUE(game.requests().empty());
}

TEST_F(SetDataFunction, ReportsServerErrorsButNotTokenCodes) {
    game.expireToken(account.userID);
    EXPECT_TRUE(run(Server::SetData::Function::callAsync("coins", "1", 0.0f)).checkTokenExpired());
    game.invalidateToken(account.userID);
    EXPECT_TRUE(run(Server::SetData::Function::callAsync("coins", "1", 0.0f)).checkInvalidToken());
    EXPECT_TRUE(log.requests().empty());
    // The token was invalidated above, so a new login is needed for the next call to get as far as
    // the check of its value.
    logIn(*game.account(account.userID));
    auto refused = run(Server::SetData::Function::callAsync("coins", "many", 0.0f));
    EXPECT_EQ(refused.serverCode, Server::Code::error);
    EXPECT_EQ(refused.debugServerCode, Server::DebugCode::invalidValue);
    ASSERT_EQ(log.requests().size(), 1u);
    EXPECT_EQ(log.requests()[0].field("message"),
              "Network.SetData: networkCode=ok, httpCode=ok, serverCode=error, debugServerCode=invalidValue, "
              "debugServerData=\"invalid value of coins\"");
}

TEST_F(SetDataFunction, AReplyWithoutDataIsStillASuccess) {
    game.setFault("setData", Fault::of(FaultKind::emptyObject, 1));
    EXPECT_TRUE(run(Server::SetData::Function::callAsync("coins", "1", 0.0f)).checkSuccess());
}

} // namespace

/*
 * Spoils an account's token, or plants a fault for one server function, and checks which requests
 * the retrying getData and setData calls then make. An expired token leads to updateToken and an
 * invalid one to login, after which the original call is sent again. A case sets up the server
 * double first, runs one call to its end, and then compares the recorded function names in order.
 * The login record in the model and the saved login file show what the repair left behind.
 */
#include "server/network/http/server/TokenRetry.h"

#include "server/connection/getdata/Function.h"
#include "server/connection/login/Function.h"
#include "server/network/http/server/getdata/FunctionEx.h"
#include "server/network/http/server/setdata/FunctionEx.h"
#include "support/FrontsFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
namespace Server = Game::Network::Http::Server;
using Fault = TestSupport::ServerDouble::Fault;
using FaultKind = TestSupport::ServerDouble::FaultKind;

class TokenRetry : public TestSupport::FrontsFixture {
protected:
    // Flattens the double's request records to their function names in recorded order, so one
    // comparison with a Names list checks order, repeats and stray requests together.
    std::vector<std::string> functions() {
        std::vector<std::string> names;
        for (const auto& r : game.requests()) names.push_back(r.function);
        return names;
    }
    using Names = std::vector<std::string>;
};

TEST_F(TokenRetry, AnExpiredTokenIsRenewedAndTheCallSentAgainWithTheNewToken) {
    game.expireToken(account.userID);
    auto result = run(Server::GetData::FunctionEx::callAsync(0.0f));
    ASSERT_TRUE(result.checkSuccess()) << result.getErrorMessage();
    EXPECT_EQ(functions(), (Names{"getData", "updateToken", "getData"}));
    const std::string renewed = game.account(account.userID)->token;
    EXPECT_EQ(token(), renewed);
    // Index 1 is the call sent again. It has to carry the renewed token, so the retry cannot
    // simply replay the fields of the first request.
    EXPECT_EQ(game.requests("getData")[1].field("token"), renewed);
    EXPECT_TRUE(log.requests().empty());
}

TEST_F(TokenRetry, ARenewalAnsweredInvalidTokenLogsInSavesTheLoginFileAndSendsAgain) {
    game.expireToken(account.userID);
    // The final argument 1 limits the fault to one request: the first updateToken answers
    // invalidToken and the second succeeds. Without a count, as in the test of the bound below,
    // the fault keeps answering.
    game.setFault("updateToken", Fault::reply(3, 3, "", 1));
    auto result = run(Server::GetData::FunctionEx::callAsync(0.0f));
    ASSERT_TRUE(result.checkSuccess()) << result.getErrorMessage();
    // The renewal's own wrapper logs in and renews.
    EXPECT_EQ(functions(), (Names{"getData", "updateToken", "login", "updateToken", "getData"}));
    EXPECT_EQ(token(), game.account(account.userID)->token);
    // The token in memory is already checked above, but the file is looked at only after settle().
    settle();
    EXPECT_EQ(saved("Login.txt", "deploymentUserID"), "device-abc");
    EXPECT_EQ(saved("Login.txt", "supportID"), account.supportID);
}

TEST_F(TokenRetry, AnInvalidTokenLogsInAgainSavesTheLoginFileAndSendsAgain) {
    game.invalidateToken(account.userID);
    auto result = run(Server::SetData::FunctionEx::callAsync("coins", "7", 0.0f));
    ASSERT_TRUE(result.checkSuccess()) << result.getErrorMessage();
    // An invalid token goes straight to login with no updateToken in between, and the token from
    // that login is enough for the second setData.
    EXPECT_EQ(functions(), (Names{"setData", "login", "setData"}));
    EXPECT_EQ(game.requests("setData")[1].field("coins"), "7");
    EXPECT_EQ(model.getLoginData()->getUserID(), account.userID);
    EXPECT_EQ(token(), game.account(account.userID)->token);
    // The value travels as the text "7" and ends up in the player's document as the number 7.
    EXPECT_EQ(game.document(account.userID)["coins"], 7);
    settle();
    EXPECT_EQ(saved("Login.txt", "deploymentUserID"), "device-abc");
    EXPECT_EQ(saved("Login.txt", "deploymentType"), "temporary");
}

TEST_F(TokenRetry, TheRepairStopsAfterTwoRenewalsOrLoginsWithTheLastTokenCode) {
    struct Case {
        int code;
        const char* repair;
    };
    // Server code 2 is the expired token, repaired by updateToken; code 3 is the invalid token,
    // repaired by login. The repair itself succeeds here, while getData keeps failing because its
    // fault has no count.
    for (const Case& c : {Case{2, "updateToken"}, Case{3, "login"}}) {
        game.clearRequests();
        game.setFault("getData", Fault::reply(c.code, c.code, ""));
        auto result = run(Server::GetData::FunctionEx::callAsync(0.0f));
        EXPECT_EQ(static_cast<int>(result.serverCode), c.code);
        // Two repairs give three sends: getData, repair, getData, repair, getData. The third
        // failure is returned to the caller with its code unchanged.
        EXPECT_EQ(game.requests("getData").size(), 3u) << c.repair;
        EXPECT_EQ(game.requests(c.repair).size(), 2u) << c.repair;
    }
    // An expired token whose renewal keeps answering invalidToken: the renewal's own wrapper
    // logs in twice, then this call logs in, sends again and meets its bound.
    game.clearRequests();
    game.setFault("getData", Fault::reply(2, 2, ""));
    game.setFault("updateToken", Fault::reply(3, 3, ""));
    auto result = run(Server::GetData::FunctionEx::callAsync(0.0f));
    EXPECT_TRUE(result.checkTokenExpired());
    // Traced: getData answers 2, and the renewal runs updateToken, login, updateToken, login,
    // updateToken until its own bound. Its code 3 makes the outer call log in and send getData
    // once more. The renewal and that login both count towards the outer bound of two, so there
    // are two getData requests here and not three. The code returned is the one from getData, not
    // the renewal's.
    EXPECT_EQ(functions(), (Names{"getData", "updateToken", "login", "updateToken", "login", "updateToken", "login", "getData"}));
}

TEST_F(TokenRetry, ARenewalOrLoginRefusedByHttpEndsTheCallWithThatError) {
    game.expireToken(account.userID);
    // An HTTP failure is not a token code, so it starts no further repair. The 503 of the renewal
    // becomes the result of getData, with the renewal's body as its debug text.
    game.setFault("updateToken", Fault::http(503, "busy", 1));
    auto renewal = run(Server::GetData::FunctionEx::callAsync(0.0f));
    EXPECT_EQ(renewal.httpCode, Game::Network::Http::Code::error);
    EXPECT_EQ(renewal.debugHttpData, "busy");
    EXPECT_FALSE(renewal.data.has_value());

    // The same rule on the other path: the invalid token leads to login, and the 500 from login
    // ends setData.
    game.invalidateToken(account.userID);
    game.setFault("login", Fault::http(500, "down", 1));
    auto login = run(Server::SetData::FunctionEx::callAsync("coins", "1", 0.0f));
    EXPECT_EQ(login.httpCode, Game::Network::Http::Code::error);
    EXPECT_EQ(login.debugHttpData, "down");
}

TEST_F(TokenRetry, ARenewalWithoutAReplyIsNotStoredAndTheFrontAnswersFromTheDevice) {
    const std::string before = token();
    store({{"coins", "120"}});
    game.expireToken(account.userID);
    // The connection closes during the renewal, not during getData, so the front has to recognise
    // a network failure that comes out of the repair.
    game.setFault("updateToken", Fault::of(FaultKind::closeConnection, 1));
    auto result = run(Game::Managers::Connection::GetData::Function::callAsync(0.0f));
    ASSERT_TRUE(result.checkSuccess());
    EXPECT_TRUE(result.isLocalAnswer);
    // The 120 coins come from the values stored on the device at the start of the test, since the
    // server never delivered a document.
    EXPECT_EQ(result.data->getCoins(), 120);
    // The old token must survive. Storing the empty outcome of the renewal would wipe the login
    // that later calls depend on.
    EXPECT_EQ(token(), before);
    EXPECT_FALSE(connection().getIsOnline());
    EXPECT_EQ(functions(), (Names{"getData", "updateToken"}));

    // Offline a login is answered from the device: its empty record is not stored either.
    game.invalidateToken(account.userID);
    game.clearRequests();
    // This calls FunctionEx directly and not through the front, so setData still reaches the
    // server while the game is offline. The login that follows makes no request, which is why
    // setData stands alone in the list.
    auto again = run(Server::SetData::FunctionEx::callAsync("coins", "1", 0.0f));
    EXPECT_EQ(again.networkCode, Game::Network::Code::error);
    EXPECT_EQ(again.debugNetworkData, Server::TokenRetry::noLoginReply);
    EXPECT_EQ(functions(), (Names{"setData"}));
    EXPECT_EQ(model.getLoginData()->getUserID(), account.userID);
}

TEST_F(TokenRetry, ANewPlayersReLoginKeepsTheSameAccount) {
    // A first session: nothing saved, the deployment parameters hold the empty id.
    logIn({});
    auto first = run(Game::Managers::Connection::Login::Function::callAsync(0.0f, false));
    ASSERT_TRUE(first.checkSuccess());
    ASSERT_TRUE(first.data->getIsNewUser());
    // The record is put into the model by the test, as a copy of the first login's data, so that
    // the later repair starts from a logged-in player.
    model.setLoginData(std::make_shared<Server::Login::Data>(*first.data));
    const int userID = first.data->getUserID();

    game.invalidateToken(userID);
    auto result = run(Server::GetData::FunctionEx::callAsync(0.0f));
    ASSERT_TRUE(result.checkSuccess()) << result.getErrorMessage();
    auto logins = game.requests("login");
    ASSERT_EQ(logins.size(), 2u);
    // The second login must send the deployment user ID that the first one handed out. Repeating
    // the empty ID of the first session would ask for another new account, which the check on
    // userID + 1 looks for.
    EXPECT_EQ(logins[1].field("userID"), first.data->getDeploymentUserID());
    EXPECT_EQ(model.getLoginData()->getUserID(), userID);
    EXPECT_FALSE(game.account(userID + 1).has_value());
}

} // namespace

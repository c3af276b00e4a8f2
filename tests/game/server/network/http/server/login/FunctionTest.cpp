/*
 * Follows a login from the deployment's parameters to the identity that the server returns. The
 * request joins six fixed fields with whatever parameters the deployment supplies, so cases change
 * those parameters through the model before the call. Others replace the server's reply to see
 * which code and debug text the result gets. Unlike the other game calls, login also reports token
 * codes, while the always-offline mode sends and reports nothing.
 */
#include "server/network/http/server/login/Function.h"
#include "support/ServerFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

namespace Game = Korvalin::Lumetria::Game;
namespace Server = Game::Network::Http::Server;
using Fault = TestSupport::ServerDouble::Fault;
using FaultKind = TestSupport::ServerDouble::FaultKind;

using LoginFunction = TestSupport::ServerFixture;

// Deployment parameters whose login fields the test chooses, for what no real deployment makes.
class FixedParameters : public Game::Managers::InternalData::DeploymentInitParameters::Base {
public:
    // Takes over the map, which then stays fixed for the object's life.
    explicit FixedParameters(std::map<std::string, std::string> loginParameters)
        : loginParameters_(std::move(loginParameters)) {}
    // Ignores its text, so parsing cannot replace the parameters chosen by the test.
    void parse(const std::string&) override {}
    // Returns a reference to the member, so it is valid only while this object lives.
    const std::map<std::string, std::string>& getLoginParameters() const override { return loginParameters_; }
    bool getIsDeveloper() const override { return false; }
    std::string getUserID() const override { return {}; }
    bool getIsShopAvailable() const override { return false; }

private:
    std::map<std::string, std::string> loginParameters_;
};

TEST_F(LoginFunction, SendsItsSixFieldsAndTheDeploymentsParametersAndReadsTheIdentity) {
    auto result = run(Server::Login::Function::callAsync(0.0f));
    ASSERT_TRUE(result.checkSuccess()) << result.getErrorMessage();
    auto sent = game.requests("login");
    ASSERT_EQ(sent.size(), 1u);
    // The six fixed fields come first and the deployment's own parameter, userID, follows as the
    // seventh. It holds the device's ID, not the account number, and no token is sent because
    // login is what provides one.
    EXPECT_EQ(sent[0].body, "protocolVersion=1&function=login&deploymentType=temporary&languageID=en"
                            "&lastLevelPoolNumberEn=8&lastLevelPoolNumberRu=6&userID=device-abc");
    ASSERT_TRUE(result.data.has_value());
    EXPECT_EQ(result.data->getDeploymentUserID(), "device-abc");
    EXPECT_EQ(result.data->getUserID(), account.userID);
    EXPECT_EQ(result.data->getSupportID(), account.supportID);
    EXPECT_EQ(result.data->getToken(), game.account(account.userID)->token);
    EXPECT_FALSE(result.data->getIsNewUser());
    EXPECT_TRUE(log.requests().empty());
}

TEST_F(LoginFunction, ANewPlayerSendsAnEmptyDeploymentUserIDAndGetsANewAccount) {
    logIn({});
    auto result = run(Server::Login::Function::callAsync(0.0f));
    ASSERT_TRUE(result.checkSuccess());
    // The field is sent even though it is empty. The server answers it with a new account instead
    // of the fixture's existing one.
    EXPECT_EQ(game.requests("login")[0].field("userID"), "");
    EXPECT_TRUE(result.data->getIsNewUser());
    EXPECT_NE(result.data->getUserID(), account.userID);
}

TEST_F(LoginFunction, WithoutDeploymentParametersSendsExactlySixFields) {
    // A deployment without parameters, as the model makes it.
    model.setDeploymentType(Game::Managers::InternalData::DeploymentType::local);
    model.setDeploymentInitParameters("{}");
    // The test depends on the model making no parameter object for this deployment type, so it
    // stops here if one exists. Login has to cope with the null pointer.
    ASSERT_EQ(model.getDeploymentInitParameters(), nullptr);
    (void)run(Server::Login::Function::callAsync(0.0f));
    // The userID field came from the deployment's parameters, so without them just the six fixed
    // fields remain.
    EXPECT_EQ(game.requests("login")[0].fields.size(), 6u);
}

TEST_F(LoginFunction, AParameterNamedLikeALoginFieldEndsTheCallBeforeAnythingIsSent) {
    // languageID is already one of the six fixed fields. Sending it twice would leave the server
    // with two values, en and ru.
    model.setDeploymentInitParameters(
        std::make_unique<FixedParameters>(std::map<std::string, std::string>{{"languageID", "ru"}}));
    auto task = Server::Login::Function::callAsync(0.0f);
    // The task is done as soon as callAsync returns, before a single frame has run. The exception
    // is held in the task and thrown only when result() is read.
    ASSERT_TRUE(task.isDone());
    EXPECT_THROW(task.result(), std::invalid_argument);
    // Runs some frames so that a request already queued would show up before the list is checked.
    host.host().runFor(0.2f, TestSupport::HttpTestHost::frameTime);
    EXPECT_TRUE(game.requests().empty());
}

TEST_F(LoginFunction, ReportsEveryFailureTokenCodesIncluded) {
    // Login is itself the repair for an invalid token, so this code is a real failure here and is
    // reported, while getData keeps quiet about it.
    game.setFault("login", Fault::reply(3, 3, "", 1));
    auto result = run(Server::Login::Function::callAsync(0.0f));
    EXPECT_TRUE(result.checkInvalidToken());
    auto reports = log.requests("log");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].field("message"),
              "Network.Login: networkCode=ok, httpCode=ok, serverCode=invalidToken, debugServerCode=invalidToken, "
              "debugServerData=\"\"");
}

TEST_F(LoginFunction, UnreadableRepliesGiveTheMendedCodes) {
    struct Case {
        FaultKind kind;
        bool isNetworkError;
        const char* prefix;
    };
    // A reply that is not JSON counts as a network error. JSON whose payload is wrong or absent
    // counts as an HTTP error, so the third case ends with "no payload" where addUsername would
    // succeed.
    for (const Case& c : {Case{FaultKind::nonJson, true, "Invalid reply: "},
                          Case{FaultKind::badPayload, false, "Invalid payload: "},
                          Case{FaultKind::emptyObject, false, "Invalid payload: no payload"}}) {
        game.setFault("login", Fault::of(c.kind, 1));
        auto result = run(Server::Login::Function::callAsync(0.0f));
        EXPECT_FALSE(result.checkSuccess());
        EXPECT_FALSE(result.data.has_value());
        // The explanation is in the debug text that belongs to the failing code, so the check
        // picks the field by the kind of error.
        const std::string& text = c.isNetworkError ? result.debugNetworkData : result.debugHttpData;
        EXPECT_EQ(text.rfind(c.prefix, 0), 0u) << text;
    }
    // Every one was reported, and no report carries the reply's text.
    auto reports = log.requests("log");
    // One report for each of the three cases, with none lost or doubled.
    ASSERT_EQ(reports.size(), 3u);
    for (const auto& report : reports) {
        EXPECT_EQ(report.field("message")->find("sign in"), std::string::npos);
        EXPECT_EQ(report.field("message")->find("token"), std::string::npos);
    }
}

TEST_F(LoginFunction, AlwaysOfflineSendsNothingAndReportsNothing) {
    model.setIsAlwaysOffline(true);
    auto result = run(Server::Login::Function::callAsync(0.0f));
    EXPECT_EQ(result.networkCode, Korvalin::Lumetria::Game::Network::Code::error);
    EXPECT_EQ(result.debugNetworkData, "Always offline!");
    // The result alone cannot show that nothing was sent, so frames are run before both servers
    // are checked for requests.
    host.host().runFor(0.1f, TestSupport::HttpTestHost::frameTime);
    EXPECT_TRUE(game.requests().empty());
    EXPECT_TRUE(log.requests().empty());
}

} // namespace

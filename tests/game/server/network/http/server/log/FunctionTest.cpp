/*
 * Checks the call that carries reports to the log server, which is separate from the game server.
 * It covers the fields sent, the call without a login, its own failures and the settings that keep
 * it from sending. A failing log call must not produce another log call, or one broken log server
 * would cause endless reports.
 */
#include "server/network/http/server/log/Function.h"

#include "data/network/ServerSettings.h"
#include "support/ServerFixture.h"

#include <gtest/gtest.h>

namespace {

namespace Game = Korvalin::Lumetria::Game;
namespace Server = Game::Network::Http::Server;
using Fault = TestSupport::ServerDouble::Fault;
using FaultKind = TestSupport::ServerDouble::FaultKind;

using LogFunction = TestSupport::ServerFixture;

TEST_F(LogFunction, SendsItsSixFieldsToTheLogServerWithTheSupportID) {
    auto result = run(Server::Log::Function::callAsync(Game::Enums::LogType::network, "Network.GetData: x=\"y\"", 0.0f));
    EXPECT_TRUE(result.checkSuccess());
    EXPECT_TRUE(result.data.has_value());
    EXPECT_TRUE(game.requests().empty());
    auto sent = log.requests();
    ASSERT_EQ(sent.size(), 1u);
    // The userID field holds the support ID here, not the account's user ID that game calls send.
    // The message is percent-encoded, so its colon, equals sign and quotes become %3a, %3d and
    // %22.
    EXPECT_EQ(sent[0].body, "protocolVersion=1&function=log&deployment=4&userID=" + account.supportID +
                                "&type=0&message=Network.GetData%3a%20x%3d%22y%22");
}

TEST_F(LogFunction, WithoutALoginTheUserIDIsEmpty) {
    // With no login record at all the report still goes out, with the userID field present but
    // empty.
    model.setLoginData(nullptr);
    (void)run(Server::Log::Function::callAsync(Game::Enums::LogType::exception, "m", 0.0f));
    EXPECT_EQ(log.requests()[0].field("userID"), "");
    EXPECT_EQ(log.requests()[0].field("type"), "1");
}

TEST_F(LogFunction, ItsOwnFailureIsOnlyItsResult) {
    // The fault has no count, so any further report would fail as well. The single recorded
    // request shows that the failure did not set off a second one.
    log.setFault("log", Fault::http(503, ""));
    auto result = run(Server::Log::Function::callAsync(Game::Enums::LogType::network, "m", 0.0f));
    EXPECT_EQ(result.httpStatus, 503);
    EXPECT_FALSE(result.checkSuccess());
    EXPECT_TRUE(waitForLogRequests(1));
    EXPECT_EQ(log.requests().size(), 1u);
}

TEST_F(LogFunction, AlwaysOfflineOrNoAddressSendsNothing) {
    model.setIsAlwaysOffline(true);
    auto offline = run(Server::Log::Function::callAsync(Game::Enums::LogType::network, "m", 0.0f));
    EXPECT_EQ(offline.debugNetworkData, "Always offline!");
    // The offline switch has to be turned back, or it would end the next calls before the address
    // setting is looked at.
    model.setIsAlwaysOffline(false);
    TestSupport::SettingsOverride noLogServer([](Engine::Settings& s) { Game::Network::ServerSettings::setLogServerUrl(s, ""); });
    auto unset = run(Server::Log::Function::callAsync(Game::Enums::LogType::network, "m", 0.0f));
    EXPECT_EQ(unset.networkCode, Game::Network::Code::error);
    // An address is set this time, but it uses plain http for a host that is not the local
    // machine. The call is expected to end in a network error just like the empty address.
    TestSupport::SettingsOverride plain([](Engine::Settings& s) { Game::Network::ServerSettings::setLogServerUrl(s, "http://logs.example.com"); });
    auto refused = run(Server::Log::Function::callAsync(Game::Enums::LogType::network, "m", 0.0f));
    EXPECT_EQ(refused.networkCode, Game::Network::Code::error);
    EXPECT_TRUE(log.requests().empty());
}

} // namespace

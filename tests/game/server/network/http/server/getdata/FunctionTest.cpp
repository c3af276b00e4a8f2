/*
 * Follows the player's document from the server double through getData into typed values. Some
 * cases edit the stored document or write it through setData first, and others break the payload,
 * the token, the time limit or the server address. The result carries the network, HTTP or server
 * code that tells these failures apart. Failures other than token codes are expected at the log
 * double as well, so several cases wait for a report before they count.
 */
#include "server/network/http/server/getdata/Function.h"

#include "data/network/ServerSettings.h"
#include "server/network/http/server/setdata/Function.h"
#include "support/ServerFixture.h"

#include <gtest/gtest.h>

namespace {

namespace Game = Korvalin::Lumetria::Game;
namespace Server = Game::Network::Http::Server;
using Fault = TestSupport::ServerDouble::Fault;
using FaultKind = TestSupport::ServerDouble::FaultKind;

using GetDataFunction = TestSupport::ServerFixture;

TEST_F(GetDataFunction, ReadsEveryMemberWithItsDates) {
    // Only the listed members are changed. The rest keep the double's defaults, which the checks
    // below use to show that neighbouring members are not mixed up.
    game.changeDocument(account.userID, [](auto& d) {
        d["languageID"] = "ru";
        d["isMusic"] = false;
        d["coins"] = 1234;
        d["username"] = "Ann";
        d["shopCoinsForAdvertisingLastUsedTime"] = "2023 12 31 23 59 58";
        d["isTutorialLevel8Passed"] = true;
        d["isTutorialDictionaryHintPassed"] = true;
        d["levelRu"]["number"] = 57;
        d["levelRu"]["openedLetters"] = "0-1 2-3";
        d["levelRu"]["isLevelsPassed"] = true;
        d["levelRu"]["experience"] = 40;
        d["dailyWordEn"] = {{"time", "2024 1 2 3 4 5"}, {"word", "crane"}, {"openedLetters", "0 3"}};
    });
    auto result = run(Server::GetData::Function::callAsync(0.0f));
    ASSERT_TRUE(result.checkSuccess()) << result.getErrorMessage();
    EXPECT_EQ(game.requests()[0].body,
              "protocolVersion=1&function=getData&userID=" + std::to_string(account.userID) + "&token=" + account.token);
    const auto& data = *result.data;
    EXPECT_EQ(data.getLanguageID(), "ru");
    // Sounds were left at the default true while music was set to false, so reading one flag into
    // the other would show here.
    EXPECT_TRUE(data.getIsSounds());
    EXPECT_FALSE(data.getIsMusic());
    EXPECT_EQ(data.getCoins(), 1234);
    EXPECT_EQ(data.getUsername(), "Ann");
    EXPECT_EQ(data.getShopCoinsForAdvertisingLastUsedTime(), *Game::Types::DateTime::fromParts(2023, 12, 31, 23, 59, 58));
    // This date was not set above and must come from the default document, unlike the advertising
    // date before it.
    EXPECT_EQ(data.getLightHintForAdvertisingLastUsedTime(), *Game::Types::DateTime::fromParts(2021, 8, 8, 0, 0, 0));
    EXPECT_TRUE(data.getIsTutorialLevel8Passed());
    EXPECT_FALSE(data.getIsTutorialLevel7Passed());
    EXPECT_TRUE(data.getIsTutorialDictionaryHintPassed());
    // The level pools differ by language, 8 for English and 6 for Russian, so swapped level
    // objects would be noticed.
    EXPECT_EQ(data.getLevelEn().getPool(), 8);
    EXPECT_EQ(data.getLevelRu().getPool(), 6);
    EXPECT_EQ(data.getLevelRu().getNumber(), 57);
    EXPECT_EQ(data.getLevelRu().getOpenedLetters(), "0-1 2-3");
    EXPECT_TRUE(data.getLevelRu().getIsLevelsPassed());
    EXPECT_EQ(data.getLevelRu().getExperience(), 40);
    EXPECT_EQ(data.getDailyWordEn().getTime(), *Game::Types::DateTime::fromParts(2024, 1, 2, 3, 4, 5));
    EXPECT_EQ(data.getDailyWordEn().getWord(), "crane");
    EXPECT_EQ(data.getDailyWordEn().getOpenedLetters(), "0 3");
    EXPECT_EQ(data.getDailyWordRu().getWord(), "");
}

TEST_F(GetDataFunction, ReturnsWhatSetDataStored) {
    // The flat names sent by setData land in nested members: levelRu becomes the number of the
    // Russian level, openedWordsEn goes into the English level, and dailyWordTimeRu becomes the
    // time of the Russian daily word.
    Server::Request::Parameters values = {{"coins", "120"}, {"levelRu", "57"}, {"openedWordsEn", "0 2"},
                                          {"dailyWordTimeRu", "2024 3 1 0 0 0"}, {"isTutorialPlayPassed", "true"}};
    ASSERT_TRUE(run(Server::SetData::Function::callAsync(values, 0.0f)).checkSuccess());
    auto result = run(Server::GetData::Function::callAsync(0.0f));
    ASSERT_TRUE(result.checkSuccess());
    EXPECT_EQ(result.data->getCoins(), 120);
    EXPECT_EQ(result.data->getLevelRu().getNumber(), 57);
    // The English level still has number 1, so writing levelRu and openedWordsEn did not disturb
    // it.
    EXPECT_EQ(result.data->getLevelEn().getNumber(), 1);
    EXPECT_EQ(result.data->getLevelEn().getOpenedWords(), "0 2");
    EXPECT_EQ(result.data->getDailyWordRu().getTime(), *Game::Types::DateTime::fromParts(2024, 3, 1, 0, 0, 0));
    EXPECT_TRUE(result.data->getIsTutorialPlayPassed());
}

TEST_F(GetDataFunction, APayloadThatDoesNotConvertIsAnHttpError) {
    struct Case {
        const char* member;
        const char* fault;
    };
    for (const Case& c : {Case{"levelEn", "member \"levelEn\" is missing"},
                          Case{"dailyWordRu", "member \"dailyWordRu\" is missing"}}) {
        // Each pass starts again from the default document, so exactly one member is missing.
        // Otherwise the second pass would still lack levelEn and fail on that instead.
        game.changeDocument(account.userID, [&](auto& d) { d = TestSupport::ServerDouble::defaultDocument(); d.erase(c.member); });
        auto result = run(Server::GetData::Function::callAsync(0.0f));
        EXPECT_EQ(result.httpCode, Game::Network::Http::Code::error);
        EXPECT_EQ(result.debugHttpData.rfind(std::string("Invalid payload: ") + c.fault, 0), 0u) << result.debugHttpData;
    }
    game.changeDocument(account.userID, [](auto& d) {
        d = TestSupport::ServerDouble::defaultDocument();
        // The member is present but its text is no time stamp. The error names it by its path,
        // dailyWordEn.time.
        d["dailyWordEn"]["time"] = "yesterday";
    });
    auto badTime = run(Server::GetData::Function::callAsync(0.0f));
    EXPECT_EQ(badTime.debugHttpData.rfind("Invalid payload: member \"dailyWordEn.time\" is not a cross time stamp", 0), 0u)
        << badTime.debugHttpData;
    // The error names the member but must not quote the value, because this text also goes into
    // the report.
    EXPECT_EQ(badTime.debugHttpData.find("yesterday"), std::string::npos);
}

TEST_F(GetDataFunction, ATimedOutCallIsReportedWithTimeoutExceeded) {
    // The server takes the request and stays silent, so only the call's limit of 1 second can end
    // it.
    game.setFault("getData", Fault::of(FaultKind::neverAnswer, 1));
    // Frames of 1/60 s: the report's own 15 s time-out, counted in frames, must outlast its
    // loopback reply on a slow machine.
    auto result = run(Server::GetData::Function::callAsync(1.0f));
    EXPECT_EQ(result.debugNetworkData, "Timeout exceeded");
    EXPECT_TRUE(waitForLogRequests(1));
    ASSERT_EQ(log.requests().size(), 1u);
    // A network failure lists only the network code and its text. The HTTP part seen in other
    // reports is absent, as no HTTP answer was received.
    EXPECT_EQ(log.requests()[0].field("message"), "Network.GetData: networkCode=error, debugNetworkData=\"Timeout exceeded\"");
    game.http().release();
}

// The plain call hands token codes back without repairing or reporting them. The repair belongs to
// the FunctionEx variant.
TEST_F(GetDataFunction, TokenCodesAreNotReported) {
    game.expireToken(account.userID);
    EXPECT_TRUE(run(Server::GetData::Function::callAsync(0.0f)).checkTokenExpired());
    game.invalidateToken(account.userID);
    EXPECT_TRUE(run(Server::GetData::Function::callAsync(0.0f)).checkInvalidToken());
    // Gives a wrongly sent report time to arrive before the log is checked for being empty.
    host.host().runFor(0.1f, TestSupport::HttpTestHost::frameTime);
    EXPECT_TRUE(log.requests().empty());
}

TEST_F(GetDataFunction, AClosedServerIsANetworkErrorThatIsReported) {
    // Only the game server's address is changed, to a local port where nothing listens. The log
    // server keeps its address, so the failure can still be reported.
    TestSupport::SettingsOverride closed([](Engine::Settings& s) {
        Game::Network::ServerSettings::setGameServerUrl(s, "http://127.0.0.1:" + std::to_string(TestSupport::LocalHttpServer::closedPort()));
    });
    auto result = run(Server::GetData::Function::callAsync(0.0f));
    EXPECT_EQ(result.networkCode, Game::Network::Code::error);
    EXPECT_TRUE(waitForLogRequests(1));
    ASSERT_EQ(log.requests().size(), 1u);
    // Only the start of the message is compared, leaving the wording of the connection error open.
    EXPECT_EQ(log.requests()[0].field("message")->rfind("Network.GetData: networkCode=error", 0), 0u);
}

TEST_F(GetDataFunction, NoGameServerAddressFailsCleanly) {
    // An empty address must give a normal network error with a fixed text, so callers handle it
    // like any other failed call.
    TestSupport::SettingsOverride none([](Engine::Settings& s) { Game::Network::ServerSettings::setGameServerUrl(s, ""); });
    auto result = run(Server::GetData::Function::callAsync(0.0f));
    EXPECT_EQ(result.networkCode, Game::Network::Code::error);
    EXPECT_EQ(result.debugNetworkData, "No server address is set");
}

} // namespace

/*
 * Follows offline progress from a lost connection back to the server. Each test goes offline, lets
 * simulated time run until the connection check succeeds, and then looks at the upload, the save
 * files and the server's document. The isNeedSync mark in Network.txt links the steps: it is set
 * on going offline, makes getData prefer the device's values, and is cleared once the upload is
 * accepted or refused for good.
 */
#include "server/connection/Hooks.h"

#include "server/connection/getdata/Function.h"
#include "server/connection/setdata/Function.h"
#include "server/utils/LevelUtils.h"
#include "server/utils/SyncUtils.h"
#include "support/FrontsFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace Game = Korvalin::Lumetria::Game;
namespace GetData = Game::Managers::Connection::GetData;
namespace SetData = Game::Managers::Connection::SetData;
using Fault = TestSupport::ServerDouble::Fault;
using FaultKind = TestSupport::ServerDouble::FaultKind;

// The whole road: fronts, the connection manager with its check and its upload installed, the
// real client against the loopback server, the real save files, and frames of simulated time.
class ConnectionRoad : public TestSupport::FrontsFixture {
protected:
    void SetUp() override {
        FrontsFixture::SetUp();
        Game::Managers::Connection::Hooks::install(connection());
    }
    void seconds(float total) { host.host().runFor(total, 0.5f); }
    // Until the connection is back and the upload it started has ended.
    void untilReconnectedAndUploaded() {
        // Both conditions are needed, since the connection is back before the upload has ended. A
        // failed assertion leaves just this helper, and the calling test goes on with its own
        // checks.
        ASSERT_TRUE(until([&] { return connection().getIsOnline() && !Game::Utils::SyncUtils::getIsRunning(); },
                                  400, 0.5f));
        settle();
    }
    // Offline play of both languages; the server holds older progress.
    void playOffline() {
        // These values differ from the ones stored offline below, so a later 777, 12 or 7 can only
        // have come from the device, and a 10 from the server.
        game.changeDocument(account.userID, [](nlohmann::json& d) {
            d["coins"] = 10;
            d["levelEn"]["number"] = 3;
            d["levelRu"]["number"] = 2;
        });
        // The fault covers one request. It fails the first getData, which switches offline and
        // answers from the device, while later calls reach the server normally.
        game.setFault("getData", Fault::of(FaultKind::closeConnection, 1));
        auto start = run(GetData::Function::callAsync(0.0f));
        ASSERT_TRUE(start.isLocalAnswer);
        model.setCoinsCount(777);
        (void)run(SetData::Function::callAsync(
            {{"coins", "777"}, {"levelEn", "12"}, {"openedWordsEn", "0 1"}, {"levelRu", "7"}, {"openedWordsRu", "2"}}, 0.0f));
    }
};

TEST_F(ConnectionRoad, ANetworkFailureGoesOfflineAndTheCheckTenSecondsLaterBringsTheUploadBack) {
    playOffline();
    EXPECT_FALSE(connection().getIsOnline());
    settle();
    EXPECT_EQ(saved("Network.txt", "isNeedSync"), "true");
    EXPECT_TRUE(game.requests("setData").empty());

    // One second short of the ten-second countdown, so no check may have gone out yet.
    seconds(9.0f);
    EXPECT_TRUE(game.requests("checkOnline").empty());
    untilReconnectedAndUploaded();
    ASSERT_EQ(game.requests("checkOnline").size(), 1u);
    auto uploads = game.requests("setData");
    ASSERT_EQ(uploads.size(), 1u);
    // The upload carries the full set of 52 values in a fixed order, not just the five stored
    // offline.
    EXPECT_EQ(valuesOf(uploads[0]).size(), 52u);
    EXPECT_EQ(valuesOf(uploads[0]).front().first, "languageID");
    EXPECT_EQ(valuesOf(uploads[0]).back().first, "dailyWordOpenedLettersRu");
    EXPECT_EQ(saved("Network.txt", "isNeedSync"), "false");
    auto document = game.document(account.userID);
    // The upload replaced the server's 10 coins with 777 and its English level 3 with 12.
    EXPECT_EQ(document["coins"], 777);
    EXPECT_EQ(document["levelEn"]["number"], 12);
    EXPECT_EQ(document["levelRu"]["openedWords"], "2");

    // Now the server's copy is the newest and getData takes it.
    auto data = run(GetData::Function::callAsync(0.0f));
    ASSERT_TRUE(data.checkSuccess());
    EXPECT_FALSE(data.isLocalAnswer);
    EXPECT_EQ(data.data->getLevelEn().getNumber(), 12);
}

TEST_F(ConnectionRoad, OfflineProgressSurvivesAFailedUploadAndALanguageChangeShowsTheOtherLanguagesProgress) {
    playOffline();
    // A 503 leaves the upload owed: the game is online again, the one attempt has failed and
    // isNeedSync stays true.
    game.setFault("setData", Fault::http(503, "maintenance", 1));
    untilReconnectedAndUploaded();
    ASSERT_EQ(game.requests("setData").size(), 1u);
    EXPECT_EQ(saved("Network.txt", "isNeedSync"), "true");

    // The server would answer now, but its copy still has 10 coins. The owed upload makes getData
    // return the device's 777.
    auto english = run(GetData::Function::callAsync(0.0f));
    ASSERT_TRUE(english.checkSuccess());
    EXPECT_EQ(english.data->getCoins(), 777);
    EXPECT_EQ(english.data->getLevelEn().getNumber(), 12);
    EXPECT_EQ(english.data->getLevelEn().getOpenedWords(), "0 1");
    Game::Utils::LevelUtils::setLevel(*english.data);
    EXPECT_EQ(model.getLevelNumber(), 12);

    // The language window switches and asks again: the other language's saved progress.
    model.setLanguageID("ru");
    auto russian = run(GetData::Function::callAsync(0.0f));
    ASSERT_TRUE(russian.checkSuccess());
    EXPECT_EQ(russian.data->getLevelRu().getNumber(), 7);
    EXPECT_EQ(russian.data->getLevelRu().getOpenedWords(), "2");
    // The data holds both languages, and setLevel picks by the model's current one: 12 under
    // English before, 7 now under Russian.
    Game::Utils::LevelUtils::setLevel(*russian.data);
    EXPECT_EQ(model.getLevelNumber(), 7);
    EXPECT_EQ(model.getOpenedWords(), "2");
    settle();
    EXPECT_EQ(saved("LevelEn.txt", "number"), "12");
    EXPECT_EQ(saved("LevelRu.txt", "number"), "7");
    EXPECT_EQ(saved("Common.txt", "coins"), "777");
}

TEST_F(ConnectionRoad, APermanentlyRefusedUploadDoesNotBlockTheServersData) {
    playOffline();
    // Unlike the 503, this refusal would come again for the same values, so the mark is cleared
    // and the upload given up. The next getData then takes the server's 10 coins over the local
    // 777.
    game.setFault("setData", Fault::reply(5, 7, "invalid value of levelEn", 1));
    untilReconnectedAndUploaded();
    EXPECT_EQ(saved("Network.txt", "isNeedSync"), "false");

    auto data = run(GetData::Function::callAsync(0.0f));
    ASSERT_TRUE(data.checkSuccess());
    EXPECT_FALSE(data.isLocalAnswer);
    EXPECT_EQ(data.data->getCoins(), 10);
    EXPECT_EQ(saved("Common.txt", "coins"), "10");
}

TEST_F(ConnectionRoad, TheCheckLogsInWhenNoLoginHasSucceeded) {
    // The start-up's login was answered from the device: user id 0.
    model.setLoginData(std::make_shared<Game::Network::Http::Server::Login::Data>("device-abc", 0, "", "", false));
    game.setFault("checkOnline", Fault::reply(0, 0, R"({"isOnline":true})", 1));
    connection().setIsOnline(false, false);
    untilReconnectedAndUploaded();
    // The login has to come before the upload, because the upload's userID field is taken from the
    // new login and would otherwise be 0.
    EXPECT_EQ(game.requests("login").size(), 1u);
    EXPECT_EQ(model.getLoginData()->getUserID(), account.userID);
    EXPECT_EQ(saved("Login.txt", "deploymentUserID"), "device-abc");
    // The upload went out with the new login.
    auto uploads = game.requests("setData");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].field("userID"), std::to_string(account.userID));
    EXPECT_EQ(saved("Network.txt", "isNeedSync"), "false");
}

} // namespace

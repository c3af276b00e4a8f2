#include "server/connection/setdata/Function.h"

#include "support/FrontsFixture.h"
#include "support/LogCapture.h"
#include "tests/support/SavedGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::Managers::Connection::SetData::Function;
using TestSupport::SavedGame;
using Fault = TestSupport::ServerDouble::Fault;
using FaultKind = TestSupport::ServerDouble::FaultKind;

} // namespace

TEST(SetDataFront, StoresEachValueInItsFileAndSavesTheFiveFiles) {
    SavedGame game;
    game.load();
    TestSupport::finish(Function::callAsync("levelRu", "57", 0.0f));
    EXPECT_EQ(SavedGame::saved("LevelRu.txt", "number"), "57");
    EXPECT_EQ(SavedGame::saved("LevelEn.txt", "number"), "1");
    for (const char* file : {"Common.txt", "LevelEn.txt", "LevelRu.txt", "DailyWordEn.txt", "DailyWordRu.txt"}) {
        EXPECT_TRUE(std::filesystem::exists(Game::Managers::Save::FileUtils::getFullDir() / file)) << file;
    }
    EXPECT_FALSE(std::filesystem::exists(Game::Managers::Save::FileUtils::getFullLoginFileName()));

    // Values are not checked; several go in one call, in order.
    auto task = Function::callAsync({{"coins", "abc"}, {"openedWordsEn", "0 3"}, {"dailyWordTimeRu", "2024 5 6 7 8 9"},
                                     {"coins", "120"}, {"notAName", "1"}},
                                    0.0f);
    // Stored before the first wait.
    EXPECT_EQ(game.saves->getCommonEntity()->getString("coins"), "120");
    TestSupport::finish(task);
    EXPECT_EQ(SavedGame::saved("Common.txt", "coins"), "120");
    EXPECT_EQ(SavedGame::saved("LevelEn.txt", "openedWords"), "0 3");
    EXPECT_EQ(SavedGame::saved("DailyWordRu.txt", "time"), "2024 5 6 7 8 9");
    EXPECT_EQ(SavedGame::saved("Common.txt", "notAName"), std::nullopt);
    EXPECT_EQ(SavedGame::saved("LevelEn.txt", "notAName"), std::nullopt);
}

TEST(SetDataFront, WithoutAConnectionManagerItOnlyStores) {
    SavedGame game;
    game.load();
    auto result = TestSupport::finish(Function::callAsync("coins", "120", 0.0f));
    EXPECT_TRUE(result.checkSuccess());
    EXPECT_TRUE(result.isLocalAnswer);
    EXPECT_EQ(SavedGame::saved("Common.txt", "coins"), "120");
}

TEST(SetDataFront, FailsBeforeTheSaveFilesAreLoaded) {
    SavedGame game;
    auto task = Function::callAsync("coins", "5", 0.0f);
    ASSERT_TRUE(task.isDone());
    EXPECT_THROW(task.result(), std::logic_error);
}

namespace {

using SetDataFrontSending = TestSupport::FrontsFixture;

TEST_F(SetDataFrontSending, OfflineItSavesAndSendsNothing) {
    goOffline();
    game.clearRequests();
    auto result = run(Function::callAsync("coins", "120", 0.0f));
    ASSERT_TRUE(result.checkSuccess());
    EXPECT_TRUE(result.isLocalAnswer);
    EXPECT_EQ(saved("Common.txt", "coins"), "120");
    settle();
    EXPECT_TRUE(game.requests().empty());
}

TEST_F(SetDataFrontSending, OnlineItSendsAfterSavingAndANetworkFailureMarksTheUpload) {
    auto sent = run(Function::callAsync({{"openedWordsEn", "0 3"}, {"dailyWordTimeRu", "2024 5 6 7 8 9"}, {"notAName", "x"}}, 0.0f));
    ASSERT_TRUE(sent.checkSuccess()) << sent.getErrorMessage();
    EXPECT_FALSE(sent.isLocalAnswer);
    auto requests = game.requests("setData");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(valuesOf(requests[0]),
              (Parameters{{"openedWordsEn", "0 3"}, {"dailyWordTimeRu", "2024 5 6 7 8 9"}, {"notAName", "x"}}));
    EXPECT_EQ(game.document(account.userID)["levelEn"]["openedWords"], "0 3");

    game.setFault("setData", Fault::of(FaultKind::closeConnection, 1));
    auto failed = run(Function::callAsync("coins", "120", 0.0f));
    EXPECT_TRUE(failed.checkSuccess());
    EXPECT_TRUE(failed.isLocalAnswer);
    EXPECT_FALSE(connection().getIsOnline());
    settle();
    EXPECT_EQ(saved("Common.txt", "coins"), "120");
    EXPECT_EQ(saved("Network.txt", "isNeedSync"), "true");
}

// Which refusals mark a full upload as owed: every one but those that say the request is bad.
TEST_F(SetDataFrontSending, ATransientRefusalMarksTheUploadAndAPermanentOneDoesNot) {
    struct Case {
        const char* what;
        Fault fault;
        bool isPermanent;
    };
    const Case cases[] = {
        {"HTTP 500", Fault::http(500, ""), false},
        {"HTTP 503", Fault::http(503, "busy"), false},
        {"HTTP 408", Fault::http(408, ""), false},
        {"HTTP 429", Fault::http(429, ""), false},
        {"HTTP 400", Fault::http(400, "bad"), true},
        {"HTTP 404", Fault::http(404, ""), true},
        {"an unreadable payload", Fault::of(FaultKind::badPayload), false},
        {"serverOverloaded", Fault::reply(4, 4, ""), false},
        {"error notFound", Fault::reply(5, 10, "missing"), false},
        {"error database", Fault::reply(5, 12, "db"), false},
        {"error invalidValue", Fault::reply(5, 7, "coins"), true},
        {"error emptyValue", Fault::reply(5, 6, ""), true},
        {"error invalidLength", Fault::reply(5, 8, ""), true},
        {"error invalidType", Fault::reply(5, 16, ""), true},
        {"error invalidStringCharacter", Fault::reply(5, 17, ""), true},
        {"error invalidStringRange", Fault::reply(5, 18, ""), true},
        {"invalidProtocolVersion", Fault::reply(1, 1, ""), true},
        {"tokenExpired after the repair", Fault::reply(2, 2, ""), false},
    };
    for (const Case& c : cases) {
        saves.getNetworkEntity()->addOrUpdate("isNeedSync", false);
        game.setFault("setData", c.fault);
        auto result = run(Function::callAsync("coins", "9", 0.0f));
        EXPECT_FALSE(result.checkSuccess()) << c.what;
        EXPECT_EQ(Function::checkIsPermanentRefusal(result), c.isPermanent) << c.what;
        EXPECT_EQ(saves.getNetworkEntity()->getBool("isNeedSync"), !c.isPermanent) << c.what;
        EXPECT_TRUE(connection().getIsOnline()) << c.what;
        EXPECT_EQ(saved("Common.txt", "coins"), "9") << c.what;
    }
    // The mark of the last, transient, refusal reached the file.
    settle();
    EXPECT_EQ(saved("Network.txt", "isNeedSync"), "true");
    // A refusal never clears a mark that is already set.
    saves.getNetworkEntity()->addOrUpdate("isNeedSync", true);
    game.setFault("setData", Fault::reply(5, 7, "coins"));
    (void)run(Function::callAsync("coins", "9", 0.0f));
    EXPECT_TRUE(saves.getNetworkEntity()->getBool("isNeedSync"));
}

} // namespace

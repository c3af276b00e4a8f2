/*
 * Checks which copy of the player's data getData returns and what it writes. Online with nothing
 * owed, the server's values are cleaned up, saved into the files and returned. After a network
 * failure, while offline, or with an upload still owed, the answer is built from the saves and
 * marked isLocalAnswer, yet counts as a success. A server error is passed on without touching the
 * saves. Most tests prepare the in-memory saves or the server's document first, call the function
 * once and compare both sides.
 */
#include "server/connection/getdata/Function.h"

#include "data/internaldata/PlayerFields.h"
#include "data/save/FileUtils.h"
#include "server/connection/setdata/ValueTable.h"
#include "support/FrontsFixture.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::Managers::Connection::GetData::Function;
using Game::Managers::Connection::SetData::ValueTable;
using Fault = TestSupport::ServerDouble::Fault;
using FaultKind = TestSupport::ServerDouble::FaultKind;

class GetDataFront : public TestSupport::FrontsFixture {
protected:
    // A different value for every name, of the name's type.
    static Parameters distinctValues() {
        Parameters values;
        int n = 0;
        for (const auto& place : ValueTable::getPlaces()) {
            const std::string name(place.name);
            std::string value;
            ++n;
            // The order of these cases matters: dailyWordTimeEn must be taken as a date and the
            // dailyWordOpened names as number lists before the plain dailyWord case makes them
            // text. The flags can only alternate. For n = 14 a date is "2023 3 9 10 11 14"; n is
            // also the seconds, so the table must stay below 60 names for the dates to be valid.
            if (name == "languageID") value = "ru";
            else if (name.rfind("is", 0) == 0) value = n % 2 ? "true" : "false";
            else if (name.find("Time") != std::string::npos) value = "2023 " + std::to_string(1 + n % 12) + " 9 10 11 " + std::to_string(n);
            else if (name.rfind("opened", 0) == 0 || name.rfind("dailyWordOpened", 0) == 0) value = std::to_string(n) + " " + std::to_string(n + 1);
            else if (name == "username" || name.rfind("dailyWord", 0) == 0) value = "text" + std::to_string(n);
            else value = std::to_string(100 + n);
            values.emplace_back(name, value);
        }
        return values;
    }
};

TEST_F(GetDataFront, OfflineAnswersExactlyFromTheFiveFilesAndSendsNothing) {
    const Parameters values = distinctValues();
    store(values);
    (void)run(ValueTable::saveAllAsync());
    // What the files hold, not what memory held.
    (void)run(saves.loadAsync());
    goOffline();
    game.clearRequests();

    auto result = run(Function::callAsync(0.0f));
    ASSERT_TRUE(result.checkSuccess());
    EXPECT_TRUE(result.isLocalAnswer);
    ASSERT_TRUE(result.data.has_value());
    const Parameters answered = Function::toParameters(*result.data);
    EXPECT_EQ(answered.size(), ValueTable::count);
    // Both lists are sorted because the answer's order need not be that of the table. Values
    // swapped between two names of the same type would still show, since all but the flags and the
    // language contain n.
    EXPECT_EQ(sorted(answered), sorted(values));
    settle();
    EXPECT_TRUE(game.requests().empty());
}

TEST_F(GetDataFront, ANetworkFailureSwitchesOfflineMarksTheUploadAndStillAnswers) {
    store({{"coins", "120"}, {"levelRu", "57"}});
    game.setFault("getData", Fault::of(FaultKind::closeConnection, 1));
    auto result = run(Function::callAsync(0.0f));
    ASSERT_TRUE(result.checkSuccess());
    // A local answer counts as a success, so this flag is what tells a caller that the values did
    // not come from the server.
    EXPECT_TRUE(result.isLocalAnswer);
    EXPECT_EQ(result.data->getCoins(), 120);
    EXPECT_EQ(result.data->getLevelRu().getNumber(), 57);
    EXPECT_FALSE(connection().getIsOnline());
    settle();
    EXPECT_EQ(saved("Network.txt", "isNeedSync"), "true");
}

TEST_F(GetDataFront, ASuccessWritesTheServersValuesIntoTheFiveFilesForBothLanguages) {
    game.changeDocument(account.userID, [](nlohmann::json& d) {
        d["languageID"] = "RU";
        d["coins"] = 999;
        // The saves hold one key=value pair per line. If the line break were kept, the rest of the
        // name would be read back as a pair of its own, so it is saved as a space.
        d["username"] = "Ann\nkeys=forged";
        d["levelRu"]["number"] = 57;
        d["levelEn"]["openedWords"] = "0 3";
        d["dailyWordRu"]["time"] = "2024 01 02 3 4 5";
        d["isTutorialLevel3Passed"] = true;
    });
    auto result = run(Function::callAsync(0.0f));
    ASSERT_TRUE(result.checkSuccess()) << result.getErrorMessage();
    EXPECT_FALSE(result.isLocalAnswer);
    EXPECT_EQ(result.data->getLanguageID(), "ru");
    EXPECT_EQ(saved("Common.txt", "languageID"), "ru");
    EXPECT_EQ(saved("Common.txt", "coins"), "999");
    EXPECT_EQ(saved("Common.txt", "username"), "Ann keys=forged");
    EXPECT_EQ(saved("Common.txt", "isTutorialLevel3Passed"), "true");
    EXPECT_EQ(saved("LevelRu.txt", "number"), "57");
    EXPECT_EQ(saved("LevelEn.txt", "openedWords"), "0 3");
    // Dates are saved in one form, without the leading zeros the server sent.
    EXPECT_EQ(saved("DailyWordRu.txt", "time"), "2024 1 2 3 4 5");
    EXPECT_EQ(saved("DailyWordEn.txt", "time"), "2021 8 8 0 0 0");
    // The memory holds what the files hold.
    EXPECT_EQ(saves.getCommonEntity()->getString("username"), "Ann keys=forged");
    EXPECT_TRUE(connection().getIsOnline());
}

TEST_F(GetDataFront, ALanguageThatIsNotTheGamesKeepsTheSavedOneAndTheRestIsTaken) {
    TestSupport::LogCapture logged;
    game.changeDocument(account.userID, [](nlohmann::json& d) {
        d["languageID"] = "de";
        d["coins"] = 5;
    });
    auto result = run(Function::callAsync(0.0f));
    ASSERT_TRUE(result.checkSuccess());
    // Only the unknown language is dropped, and the saved "en" stands in for it. The coins of the
    // same answer are still taken.
    EXPECT_EQ(result.data->getLanguageID(), "en");
    EXPECT_EQ(saved("Common.txt", "languageID"), "en");
    EXPECT_EQ(saved("Common.txt", "coins"), "5");
    EXPECT_TRUE(logged.contains("\"de\" is not a language of the game", Engine::Log::Type::error));
}

TEST_F(GetDataFront, AServerErrorComesBackUnchangedAndWritesNothing) {
    store({{"coins", "120"}});
    // A reply with an error code is not a network failure: the connection stays online and there
    // is no fallback to the saves.
    game.setFault("getData", Fault::reply(4, 4, ""));
    auto result = run(Function::callAsync(0.0f));
    EXPECT_EQ(result.serverCode, Game::Network::Http::Server::Code::serverOverloaded);
    EXPECT_FALSE(result.data.has_value());
    EXPECT_TRUE(connection().getIsOnline());
    EXPECT_EQ(saves.getCommonEntity()->getString("coins"), "120");
    settle();
    // store changed just the memory, so the missing file shows that getData wrote nothing.
    EXPECT_FALSE(exists("Common.txt"));
}

TEST_F(GetDataFront, WhileAnUploadIsOwedTheServersOlderCopyIsNotTaken) {
    store({{"coins", "120"}, {"levelEn", "12"}});
    // Set by hand while still online, which separates the effect of the owed upload from that of
    // being offline.
    saves.getNetworkEntity()->addOrUpdate("isNeedSync", true);
    game.changeDocument(account.userID, [](nlohmann::json& d) { d["coins"] = 999; });
    auto result = run(Function::callAsync(0.0f));
    ASSERT_TRUE(result.checkSuccess());
    EXPECT_TRUE(result.isLocalAnswer);
    EXPECT_EQ(result.data->getCoins(), 120);
    EXPECT_EQ(result.data->getLevelEn().getNumber(), 12);
    // The request does go out, but the 999 coins it brings are not used and the local 120 stay.
    EXPECT_EQ(game.requests("getData").size(), 1u);
    EXPECT_EQ(saves.getCommonEntity()->getString("coins"), "120");
    settle();
    EXPECT_FALSE(exists("Common.txt"));
}

TEST_F(GetDataFront, AnUnreadableSavedDateIsLoggedAndReadAsTheEarliest) {
    TestSupport::LogCapture logged;
    store({{"dailyWordTimeEn", "yesterday"}});
    goOffline();
    auto result = run(Function::callAsync(0.0f));
    ASSERT_TRUE(result.checkSuccess());
    // A damaged date does not fail the whole answer. It becomes the default DateTime, and the log
    // names the field.
    EXPECT_EQ(result.data->getDailyWordEn().getTime(), Game::Types::DateTime());
    EXPECT_TRUE(logged.contains("\"dailyWordTimeEn\" is not a cross time stamp", Engine::Log::Type::error));
}

} // namespace

namespace {

// A Common.txt from before the two advertising clocks were saved: the start reads the
// defaults without a word, while a date that is there and damaged is still logged.
TEST_F(GetDataFront, ATimeTheFileLacksTakesItsDefaultQuietly) {
    std::filesystem::create_directories(Game::Managers::Save::FileUtils::getFullDir());
    // Written by hand with two pairs only, so every other value of this file is missing rather
    // than damaged.
    TestSupport::writeBytes(Game::Managers::Save::FileUtils::getFullCommonFileName(), "languageID=en\ncoins=5\n");
    (void)run(saves.loadAsync());
    // Loading must not fill in the missing time itself, or the default would not be tested below.
    ASSERT_FALSE(saves.getCommonEntity()->getString("shopCoinsForAdvertisingLastUsedTime"));
    store({{"dailyWordTimeRu", "soon"}});
    goOffline();
    // Capturing starts after the load and the preparation, so the count at the end covers the
    // getData call alone.
    TestSupport::LogCapture logged;
    auto result = run(Function::callAsync(0.0f));
    ASSERT_TRUE(result.checkSuccess());
    const auto start = Game::Managers::InternalData::PlayerFields::advertisingStartTime();
    EXPECT_EQ(result.data->getFieldValues().shopCoinsForAdvertisingLastUsedTime, start);
    EXPECT_EQ(result.data->getFieldValues().lightHintForAdvertisingLastUsedTime, start);
    EXPECT_EQ(result.data->getCoins(), 5);
    EXPECT_FALSE(logged.contains("LastUsedTime", Engine::Log::Type::error));
    EXPECT_TRUE(logged.contains("\"dailyWordTimeRu\" is not a cross time stamp", Engine::Log::Type::error));
    // The damaged Russian date is the one error. The other values missing from the file are filled
    // in without logging any.
    EXPECT_EQ(logged.count(Engine::Log::Type::error), 1u);
}

} // namespace

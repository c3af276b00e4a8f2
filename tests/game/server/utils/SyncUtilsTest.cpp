/*
 * Checks the full upload of a player's progress. syncAsync saves the model's values to the files,
 * sends them with the stored ones in a single setData request, and settles the isNeedSync mark by
 * the outcome, unless its argument is true. Calls made during a running upload share one later
 * run. The tests compare the returned task, the requests the server double recorded, its stored
 * document and the saved files.
 */
#include "server/utils/SyncUtils.h"

#include "data/types/DateTime.h"
#include "support/FrontsFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::Utils::SyncUtils;
using Fault = TestSupport::ServerDouble::Fault;
using FaultKind = TestSupport::ServerDouble::FaultKind;

class SyncUtilsTest : public TestSupport::FrontsFixture {
protected:
    // Each test starts with an upload owed, so a later "false" proves that the sync itself cleared
    // the mark.
    void SetUp() override {
        FrontsFixture::SetUp();
        saves.getNetworkEntity()->addOrUpdate("isNeedSync", true);
    }
    // Keeps the order of sending and any name sent twice, both of which a lookup by name would
    // hide.
    static std::vector<std::string> names(const Parameters& values) {
        std::vector<std::string> list;
        for (const auto& [name, value] : values) list.push_back(name);
        return list;
    }
};

TEST_F(SyncUtilsTest, SendsThe52ValuesInTheUploadsOrderAndClearsTheMark) {
    model.setCoinsCount(321);
    // The total and the two language counts are all different (77, 15 and 40), so a value sent
    // under the wrong name shows up.
    model.setExperienceCount(77);
    model.setIsTutorialLevel4Passed(true);
    model.setShopCoinsForAdvertisingLastUsedTime(*Game::Types::DateTime::fromParts(2024, 2, 3, 4, 5, 6));
    // The English time has padded and doubly spaced parts. It goes out as "2021 8 8 0 0 0", which
    // shows that stored times are parsed and written anew, not copied through.
    store({{"experienceEn", "15"}, {"experienceRu", "40"}, {"openedLettersRu", "2-1 2-0"}, {"isLevelsPassedEn", "true"},
           {"dailyWordTimeEn", "2021 08 08 0  0 0"}, {"dailyWordRu", "слово"}});

    auto task = SyncUtils::syncAsync(false);
    // The flag is up as soon as the call returns, before run drives the task to its end.
    EXPECT_TRUE(SyncUtils::getIsRunning());
    EXPECT_TRUE(run(task));
    EXPECT_FALSE(SyncUtils::getIsRunning());

    auto requests = game.requests("setData");
    ASSERT_EQ(requests.size(), 1u);
    const Parameters sent = valuesOf(requests[0]);
    const std::vector<std::string> expected = {
        "languageID", "isSounds", "isMusic", "experience", "username", "coins", "stars",
        "shopCoinsForAdvertisingLastUsedTime", "lightHints", "hammerHints", "zipperHints",
        "lightHintForAdvertisingLastUsedTime", "crosswordWordDescsHints", "additionalWordDescsHints",
        "levelPoolEn", "levelEn", "openedWordsEn", "openedLettersEn", "openedAdditionalWordsEn", "isLevelsPassedEn",
        "openedCrosswordWordDescsEn", "openedAdditionalWordDescsEn", "experienceEn",
        "levelPoolRu", "levelRu", "openedWordsRu", "openedLettersRu", "openedAdditionalWordsRu", "isLevelsPassedRu",
        "openedCrosswordWordDescsRu", "openedAdditionalWordDescsRu", "experienceRu",
        "isTutorialPlayPassed", "isTutorialDailyWordPassed", "isTutorialBackgroundsPassed", "isTutorialTournamentPassed",
        "isTutorialLevel1Passed", "isTutorialLevel2Passed", "isTutorialLevel3Passed", "isTutorialLevel4Passed",
        "isTutorialLevel5Passed", "isTutorialLevel6Passed", "isTutorialLevel7Passed", "isTutorialLevel8Passed",
        "isTutorialDictionaryPassed", "isTutorialDictionaryHintPassed",
        "dailyWordTimeEn", "dailyWordEn", "dailyWordOpenedLettersEn", "dailyWordTimeRu", "dailyWordRu",
        "dailyWordOpenedLettersRu"};
    // Guards the list above, so a slip made while editing it is told apart from a change in the
    // upload.
    ASSERT_EQ(expected.size(), 52u);
    EXPECT_EQ(names(sent), expected);
    const auto values = sorted(sent);
    EXPECT_EQ(values.at("coins"), "321");
    EXPECT_EQ(values.at("experience"), "77");
    EXPECT_EQ(values.at("experienceEn"), "15");
    EXPECT_EQ(values.at("experienceRu"), "40");
    EXPECT_EQ(values.at("levelPoolEn"), "8");
    EXPECT_EQ(values.at("levelPoolRu"), "6");
    EXPECT_EQ(values.at("isLevelsPassedEn"), "true");
    EXPECT_EQ(values.at("isTutorialLevel4Passed"), "true");
    EXPECT_EQ(values.at("shopCoinsForAdvertisingLastUsedTime"), "2024 2 3 4 5 6");
    EXPECT_EQ(values.at("dailyWordTimeEn"), "2021 8 8 0 0 0");
    EXPECT_EQ(values.at("dailyWordRu"), "слово");

    // The model's common values reached the files too, and the server took everything.
    EXPECT_EQ(saved("Common.txt", "coins"), "321");
    EXPECT_EQ(saved("Network.txt", "isNeedSync"), "false");
    // The flat name openedLettersRu ends up nested in the document, as openedLetters under
    // levelRu.
    EXPECT_EQ(game.document(account.userID)["levelRu"]["openedLetters"], "2-1 2-0");
    // Sent as the text "77", stored by the server as a number.
    EXPECT_EQ(game.document(account.userID)["experience"], 77);
}

TEST_F(SyncUtilsTest, OfflineItOnlySavesAndTheUploadStaysOwed) {
    goOffline();
    // Drops what was recorded up to here, so the empty check below covers requests of every kind,
    // not just setData.
    game.clearRequests();
    model.setCoinsCount(5);
    EXPECT_FALSE(run(SyncUtils::syncAsync(false)));
    settle();
    EXPECT_TRUE(game.requests().empty());
    EXPECT_EQ(saved("Common.txt", "coins"), "5");
    // The mark has to outlive the failed attempt, as it is what records that the server still
    // lacks these coins.
    EXPECT_EQ(saved("Network.txt", "isNeedSync"), "true");
}

TEST_F(SyncUtilsTest, ARefusalKeepsTheMarkUnlessTheRequestItselfIsBad) {
    TestSupport::LogCapture logged;
    // This refusal says nothing against the values themselves, so the upload stays owed and can be
    // tried again.
    game.setFault("setData", Fault::reply(4, 4, "", 1));
    EXPECT_FALSE(run(SyncUtils::syncAsync(false)));
    settle();
    EXPECT_EQ(saved("Network.txt", "isNeedSync"), "true");

    // Here the server rejects a value. Sending the same data again would meet the same answer, so
    // the mark is cleared and an error is logged, though the result is still false.
    game.setFault("setData", Fault::reply(5, 7, "invalid value of coins", 1));
    EXPECT_FALSE(run(SyncUtils::syncAsync(false)));
    settle();
    EXPECT_EQ(saved("Network.txt", "isNeedSync"), "false");
    EXPECT_TRUE(logged.contains("refused the full upload for good", Engine::Log::Type::error));

    // Without the mark's handling only the outcome comes back.
    saves.getNetworkEntity()->addOrUpdate("isNeedSync", true);
    game.setFault("setData", Fault::reply(5, 7, "invalid value of coins", 1));
    // With true the mark stays as it was after a refusal and after a success alike; the caller has
    // to settle it. The fault is used up by the first of these two calls, which is why the second
    // succeeds.
    EXPECT_FALSE(run(SyncUtils::syncAsync(true)));
    EXPECT_TRUE(saves.getNetworkEntity()->getBool("isNeedSync"));
    EXPECT_TRUE(run(SyncUtils::syncAsync(true)));
    EXPECT_TRUE(saves.getNetworkEntity()->getBool("isNeedSync"));
}

TEST_F(SyncUtilsTest, OverlappingUploadsRunOneAfterTheOtherAndTheServerEndsWithTheNewestValues) {
    // The delay keeps the first upload open while the other two are asked for.
    game.setFault("setData", Fault::delayed(30));
    model.setCoinsCount(100);
    // The values are read within this call: the request carries 100 although the coins change on
    // the next line.
    auto first = SyncUtils::syncAsync(false);
    model.setCoinsCount(200);
    auto second = SyncUtils::syncAsync(false);
    // The second and third calls wait for the first to end, and their shared run then reads 300;
    // the 200 is never sent.
    model.setCoinsCount(300);
    auto third = SyncUtils::syncAsync(false);
    ASSERT_TRUE(until([&] { return first.isDone() && second.isDone() && third.isDone(); }, 3000));
    EXPECT_TRUE(first.result());
    EXPECT_TRUE(second.result());
    EXPECT_TRUE(third.result());
    // The two asked for while the first ran share one rerun, from the values of its start.
    auto requests = game.requests("setData");
    // Two requests for three calls; the check must stop the test on failure, since requests[1] is
    // read below.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].field("coins"), "100");
    EXPECT_EQ(requests[1].field("coins"), "300");
    EXPECT_EQ(game.document(account.userID)["coins"], 300);
    EXPECT_EQ(saved("Network.txt", "isNeedSync"), "false");
}

TEST_F(SyncUtilsTest, AnUnreadableDailyWordTimeIsLoggedAndSentAsTheEarliestDate) {
    TestSupport::LogCapture logged;
    store({{"dailyWordTimeRu", "soon"}});
    EXPECT_TRUE(run(SyncUtils::syncAsync(false)));
    // The fallback is midnight on the first day of year 1. The field is still sent and the upload
    // succeeds, so one damaged value does not hold back the rest.
    EXPECT_EQ(game.requests("setData")[0].field("dailyWordTimeRu"), "1 1 1 0 0 0");
    EXPECT_TRUE(logged.contains("\"dailyWordTimeRu\" is not a cross time stamp", Engine::Log::Type::error));
}

TEST_F(SyncUtilsTest, AFileFaultFailsTheUploadAndTheNextOneRuns) {
    std::filesystem::remove_all(Game::Managers::Save::FileUtils::getFullDir());
    // The parent folder must exist, or the file that blocks the save folder could not be created.
    std::filesystem::create_directories(Game::Managers::Save::FileUtils::getFullDir().parent_path());
    // A file where the folder belongs makes every save fail.
    { std::ofstream(Game::Managers::Save::FileUtils::getFullDir()) << "x"; }
    auto failed = SyncUtils::syncAsync(false);
    ASSERT_TRUE(until([&] { return failed.isDone(); }, 3000));
    // A file fault ends the task as failed, and result() throws; a server's refusal or being
    // offline gives a plain false instead.
    EXPECT_TRUE(failed.isFailed());
    EXPECT_THROW(failed.result(), std::exception);
    // The running flag must also come down on this path, because calls made during a run wait for
    // it to end.
    EXPECT_FALSE(SyncUtils::getIsRunning());
    // Saving comes before sending, so a failed save means nothing reaches the server.
    EXPECT_TRUE(game.requests("setData").empty());
    // The file has to go first, as a folder cannot be created under a name that a file holds.
    std::filesystem::remove(Game::Managers::Save::FileUtils::getFullDir());
    std::filesystem::create_directories(Game::Managers::Save::FileUtils::getFullDir());
    EXPECT_TRUE(run(SyncUtils::syncAsync(false)));
}

} // namespace

/*
 * Plays a running tournament through the real start-up and a real level, checking that scores
 * reach both the manager's memory and the "en" tournament file. The fixture seeds the server
 * account and the saved files, start() boots the game to the menu, and playLevel() drags the
 * level's words until the victory, by which time the score has been added. The fault tests block
 * the save, then remove the obstacle and follow the owed save until a later recalcBots() gets it
 * written. The last test runs the built program as a separate process against its own server and
 * judges it by its output.
 */
#include "meta/tournaments/Manager.h"

#include "data/internaldata/Manager.h"
#include "frame/base/utils/SceneUtils.h"
#include "meta/tournaments/Utils.h"
#include "puzzle/scenecontrollers/Game.h"
#include "puzzle/ui/game/ring/Letters.h"
#include "support/AdditionalWordsSteps.h"
#include "support/GameSceneFixture.h"
#include "support/LogCapture.h"
#include "support/StartUpScenes.h"

#include "engine/ui/Driver.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/wait.h>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using GameController = Game::SceneControllers::Game;

// A running "en" letters tournament, begun an hour before the server's time, with one opponent.
const std::string runningTournament = "\xEF\xBB\xBF"
                                      "1\n1\n2026 12 18 9 0 0\n0\nfalse\nfalse\n4\n1 1 1 0 0 0\n"
                                      "2\nBob\n\n0\n1\nfalse\n80000\n9\n2026 12 18 9 0 0\n";

// The seventh line: the player's score.
std::string playerScoreLine(const std::string& text) {
    // Each round steps past one newline, so six rounds land on the first character of the seventh
    // line; for runningTournament that line is "4". The byte order mark belongs to the first line
    // and is skipped with it.
    std::size_t at = 0;
    for (int line = 0; line < 6; ++line) at = text.find('\n', at) + 1;
    return text.substr(at, text.find('\n', at) - at);
}

class TournamentPlayThrough : public TestSupport::StartUpScenes {
protected:
    static std::filesystem::path tournamentFile() { return Game::Managers::Tournaments::Utils::getFullFilename("en"); }
    // The suffix is glued to the file name with +=, where /= would add a folder level. A folder
    // standing at this path is what makes the manager's save fail.
    static std::filesystem::path temporaryFile() {
        auto path = tournamentFile();
        path += ".tmp";
        return path;
    }

    // From the menu into the level (every lesson passed), its hidden words with their gift, then
    // its crossword words, beforeLastWord running just before the last one; on to the victory.
    // The letters of its crossword words.
    int playLevel(const std::function<void()>& beforeLastWord = {}) {
        // A function returning int cannot use the ASSERT_ macros, so a failure in here does not
        // stop the test. Callers check HasFailure() right after the call.
        auto& model = *Game::Managers::InternalData::Manager::getInstance();
        for (auto setPassed : {&Game::Managers::InternalData::Manager::setIsTutorialLevel1Passed,
                               &Game::Managers::InternalData::Manager::setIsTutorialLevel2Passed,
                               &Game::Managers::InternalData::Manager::setIsTutorialLevel3Passed,
                               &Game::Managers::InternalData::Manager::setIsTutorialLevel4Passed,
                               &Game::Managers::InternalData::Manager::setIsTutorialLevel5Passed,
                               &Game::Managers::InternalData::Manager::setIsTutorialLevel6Passed,
                               &Game::Managers::InternalData::Manager::setIsTutorialLevel7Passed,
                               &Game::Managers::InternalData::Manager::setIsTutorialLevel8Passed,
                               &Game::Managers::InternalData::Manager::setIsTutorialDictionaryPassed,
                               &Game::Managers::InternalData::Manager::setIsTutorialDictionaryHintPassed}) {
            (model.*setPassed)(true);
        }
        Game::Utils::SceneUtils::assumeEnteredFrom("MainMenu");
        EXPECT_TRUE(http.host().world().loadScene("Game"));
        EXPECT_TRUE(runUntilActive("Game"));
        settle(60);
        auto controller = findOne<GameController>();
        auto ring = findOne<Game::UI::Game::Letters>();
        if (!controller || !ring || !controller->getIsLevelLoaded()) {
            ADD_FAILURE() << "the level did not load";
            return 0;
        }
        const auto& level = controller->getLevel();
        Engine::UI::Driver driver(http.host());
        for (const auto& hidden : level.getAdditionalWords()) {
            TestSupport::dragWord(driver, *ring, hidden);
            settle(60);
            // Comparing addresses rather than words picks out the last element itself, so the gift
            // is picked up once, after the last hidden word. This relies on getAdditionalWords()
            // returning the same list on each call. Without hidden words no gift is expected.
            if (&hidden == &level.getAdditionalWords().back()) {
                EXPECT_TRUE(TestSupport::pickUpAdditionalWordsGift(http.host(), driver));
            }
        }
        int letters = 0;
        const auto& words = level.getCrossword().getWords();
        for (std::size_t i = 0; i < words.size(); ++i) {
            // Counted before the drag and before the callback, so the result covers the whole
            // crossword, last word included. Hidden words are not counted.
            letters += words[i].getWord().getLettersCount();
            // Calling back this late keeps a fault away from the earlier play: only what follows
            // the last word meets it.
            if (i + 1 == words.size() && beforeLastWord) beforeLastWord();
            TestSupport::dragWord(driver, *ring, words[i].getWord());
            settle(60);
        }
        EXPECT_TRUE(runUntilActive("Victory"));
        settle();
        return letters;
    }

    void SetUp() override {
        // One hour after the tournament's begin stamp. Of its 24 hours 82800 s are left, and Bob's
        // game at 80000 s is not yet due.
        game.setCurrentTime("2026 12 18 10 0 0");
        account = game.addAccount("device-abc");
        // The account's document and LevelEn.txt below agree on level 11 and pool 8, so the level
        // played does not depend on which of them the start-up follows.
        game.changeDocument(account.userID, [](nlohmann::json& d) {
            d["levelEn"]["number"] = 11;
            d["levelEn"]["pool"] = 8;
        });
        writeSaved("Login.txt", "deploymentType=temporary\ndeploymentUserID=device-abc\nsupportID=" + account.supportID);
        writeSaved("Common.txt", "languageID=en");
        writeSaved("LevelEn.txt", "pool=8\nnumber=11");
        // The tournament has to be on the disk before start(), because the manager loads it during
        // its start-up.
        std::filesystem::create_directories(Game::Managers::Tournaments::Utils::getFullDir());
        TestSupport::writeBytes(Game::Managers::Tournaments::Utils::getFullFilename("en"), runningTournament);
    }

    // Its userID selects the server document to change, and its supportID goes into Login.txt, so
    // both sides speak of the same account.
    TestSupport::ServerDouble::Account account;
};

} // namespace

TEST_F(TournamentPlayThrough, AWonLevelRaisesTheRunningTournamentsScoreByItsLetters) {
    start("PreStart");
    ASSERT_TRUE(runUntilActive("MainMenu"));
    // The pointer is used again after the scene changes, which works because the manager's object
    // is kept across scenes.
    auto* tournaments = Game::Managers::Tournaments::Manager::getInstance();
    ASSERT_TRUE(tournaments && tournaments->getIsInitialized());
    ASSERT_TRUE(tournaments->checkIsTournamentAvailable("en"));
    EXPECT_EQ(tournaments->getTournamentPlayerScore("en"), 4);
    ASSERT_EQ(Game::Managers::InternalData::Manager::getInstance()->getLevelNumber(), 11);

    const int letters = playLevel();
    // Stops here if playLevel() recorded a failure; otherwise the score checks would go on with a
    // count such as the 0 of a level that did not load.
    ASSERT_FALSE(HasFailure());
    // Pins the level's content: 4 + 13 makes 17, which memory and the file must both show.
    EXPECT_EQ(letters, 13);
    EXPECT_EQ(tournaments->getTournamentPlayerScore("en"), 4 + letters);
    EXPECT_EQ(playerScoreLine(TestSupport::readBytes(Game::Managers::Tournaments::Utils::getFullFilename("en"))),
              std::to_string(4 + letters));
}

// The start-up credits an opponent's game that fell due, and the save of it meets a folder where
// its temporary file goes: one error says so, the menu comes, and once the folder is gone the
// next save writes the tournament as it stands.
TEST_F(TournamentPlayThrough, AStartUpWhoseTournamentSaveFailsStillReachesTheMenu) {
    // Bob's game fell due ten minutes into the day.
    std::string due = runningTournament;
    // The 5 is the length of "80000". The new time puts the game at 9:10, before the server's
    // 10:00, so the start-up has it to credit.
    due.replace(due.find("80000"), 5, "600");
    TestSupport::writeBytes(tournamentFile(), due);
    // The inner folder keeps the blocking one from being empty, so a plain remove cannot clear the
    // way for the save.
    std::filesystem::create_directories(temporaryFile() / "in-the-way");
    // Opened before start(), so the count covers the errors of the whole start-up.
    TestSupport::LogCapture logged;
    start("PreStart");
    ASSERT_TRUE(runUntilActive("MainMenu"));
    auto* tournaments = Game::Managers::Tournaments::Manager::getInstance();
    ASSERT_TRUE(tournaments && tournaments->getIsInitialized());
    // Bob's 9 are his in memory: he leads the player's 4.
    EXPECT_EQ(tournaments->getTournamentPlayerPlaceAndScore("en"), (std::pair<int, int>{2, 4}));
    EXPECT_EQ(logged.count(Engine::Log::Type::error), 1u);
    EXPECT_TRUE(logged.contains("tournament could not be saved", Engine::Log::Type::error));
    // The write goes to the temporary file first, so its failure leaves the old tournament file as
    // it was.
    EXPECT_EQ(TestSupport::readBytes(tournamentFile()), due);

    std::filesystem::remove_all(temporaryFile());
    tournaments->recalcBots();
    // The save may still be under way when recalcBots() returns, so each round waits for the
    // background work and then asks whether a save is still owed.
    ASSERT_TRUE(http.runUntil([&] {
        TestSupport::waitForBackgroundWork();
        return !tournaments->getIsSaveOwed("en");
    }));
    settle();
    EXPECT_EQ(TestSupport::readBytes(tournamentFile()), tournaments->getTournament("en")->toText());
}

namespace {

// A folder in the temporary file's place spares the old tournament file, while removing the
// tournament folder takes that file with it. The checks after the victory differ for this reason.
enum class TournamentFault { temporaryIsAFolder, folderRemoved };

// WithParamInterface rather than TestWithParam, since the fixture already derives from
// ::testing::Test and a second such base would be ambiguous.
class TournamentVictoryFault : public TournamentPlayThrough, public ::testing::WithParamInterface<TournamentFault> {};

} // namespace

// The level's score meets a tournament folder that refuses it: the victory comes all the same
// with one error, the score stands in memory, and the next save writes it once the folder is back.
TEST_P(TournamentVictoryFault, AVictoryWhoseScoreSaveFailsStillReachesTheVictoryScene) {
    start("PreStart");
    ASSERT_TRUE(runUntilActive("MainMenu"));
    auto* tournaments = Game::Managers::Tournaments::Manager::getInstance();
    ASSERT_TRUE(tournaments && tournaments->checkIsTournamentAvailable("en"));
    // Stays empty until the callback fills it, just after the fault is in place, so earlier errors
    // are not counted. If it is still empty after the level, the callback never ran.
    std::optional<TestSupport::LogCapture> logged;
    const int letters = playLevel([&] {
        if (GetParam() == TournamentFault::temporaryIsAFolder) {
            std::filesystem::create_directories(temporaryFile() / "in-the-way");
        } else {
            std::filesystem::remove_all(Game::Managers::Tournaments::Utils::getFullDir());
        }
        logged.emplace();
    });
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(logged);
    EXPECT_EQ(tournaments->getTournamentPlayerScore("en"), 4 + letters);
    EXPECT_EQ(logged->count(Engine::Log::Type::error), 1u);
    EXPECT_TRUE(logged->contains("tournament could not be saved", Engine::Log::Type::error));
    EXPECT_TRUE(tournaments->getIsSaveOwed("en"));
    if (GetParam() == TournamentFault::folderRemoved) {
        EXPECT_FALSE(std::filesystem::exists(tournamentFile()));
        // The save does not create its own folder, as the failure above shows, so the folder has
        // to be put back before the next one.
        std::filesystem::create_directories(Game::Managers::Tournaments::Utils::getFullDir());
    } else {
        // Still the score from before the level, because the failed write never reached the file
        // itself.
        EXPECT_EQ(playerScoreLine(TestSupport::readBytes(tournamentFile())), "4");
        std::filesystem::remove_all(temporaryFile());
    }
    tournaments->recalcBots();
    ASSERT_TRUE(http.runUntil([&] {
        TestSupport::waitForBackgroundWork();
        return !tournaments->getIsSaveOwed("en");
    }));
    settle();
    EXPECT_EQ(playerScoreLine(TestSupport::readBytes(tournamentFile())), std::to_string(4 + letters));
}

// The generator names each case after its fault instead of its index. Such names may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Faults, TournamentVictoryFault,
                         ::testing::Values(TournamentFault::temporaryIsAFolder, TournamentFault::folderRemoved),
                         [](const ::testing::TestParamInfo<TournamentFault>& caseInfo) {
                             return std::string(caseInfo.param == TournamentFault::temporaryIsAFolder ? "TemporaryIsAFolder"
                                                                                                      : "FolderRemoved");
                         });

// The built game, as a player's device runs it against the server.
TEST(TournamentProgram, TheHeadlessGameReachesTheMenuWithTheRunningTournamentLoaded) {
    // The server lives in this process and the game in a child process; they meet only through the
    // server's address and the data folder.
    TestSupport::ServerDouble server;
    server.setCurrentTime("2026 12 18 10 0 0");
    auto account = server.addAccount("device-abc");
    server.changeDocument(account.userID, [](nlohmann::json& d) {
        d["levelEn"]["number"] = 11;
        d["levelEn"]["pool"] = 8;
    });
    // The child's data folder: login, language and level go under Saved, the tournament under
    // Tournaments in a file named by the upper-case language ID. It must be complete before the
    // child starts.
    TestSupport::TempDir dir;
    std::filesystem::create_directories(dir.path() / "Saved");
    std::filesystem::create_directories(dir.path() / "Tournaments");
    TestSupport::writeBytes(dir.path() / "Saved" / "Login.txt",
                            "deploymentType=temporary\ndeploymentUserID=device-abc\nsupportID=" + account.supportID + "\n");
    TestSupport::writeBytes(dir.path() / "Saved" / "Common.txt", "languageID=en\n");
    TestSupport::writeBytes(dir.path() / "Saved" / "LevelEn.txt", "pool=8\nnumber=11\n");
    TestSupport::writeBytes(dir.path() / "Tournaments" / "EN.txt", runningTournament);

    // popen() reads only standard output, so 2>&1 adds the error stream to the text that is
    // searched and shown on failure. The frame limit lets the child end by itself.
    const std::string command = std::string(LUMETRIA_APP) + " --headless --server=" + server.baseUrl() +
                                " --data-dir=" + dir.path().string() + " --frames=420 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_TRUE(pipe);
    // A line longer than 511 characters arrives in pieces, which the appending joins again.
    // Reading to the end before pclose() keeps the child from stalling on a full pipe.
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) output += buffer.data();
    const int status = pclose(pipe);
    // The exit code has a meaning only for a process that exited by itself; one ended by a signal
    // stops the test here.
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;
    // 82800 s is 24 hours less the hour already gone, and the two participants are the player and
    // Bob.
    const auto loaded = output.find("loaded the \"en\" tournament (type 1, running, 82800 s left, 2 participants)");
    const auto start = output.find("scene \"Start\" active");
    const auto menu = output.find("scene \"MainMenu\" active");
    ASSERT_NE(loaded, std::string::npos) << output;
    ASSERT_NE(start, std::string::npos) << output;
    ASSERT_NE(menu, std::string::npos) << output;
    // The positions in the output give the order of events: the tournament is loaded after the
    // Start scene becomes active and before the menu does.
    EXPECT_LT(start, loaded);
    EXPECT_LT(loaded, menu);
    EXPECT_FALSE(server.requests("getCurrentTime").empty());
}

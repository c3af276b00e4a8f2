#include "meta/tournaments/Manager.h"

#include "data/internaldata/Manager.h"
#include "data/utils/SceneUtils.h"
#include "meta/tournaments/Utils.h"
#include "puzzle/scenecontrollers/Game.h"
#include "puzzle/ui/game/ring/Letters.h"
#include "support/AdditionalWordsSteps.h"
#include "support/GameSceneFixture.h"
#include "support/StartUpScenes.h"

#include "engine/ui/Driver.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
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
    std::size_t at = 0;
    for (int line = 0; line < 6; ++line) at = text.find('\n', at) + 1;
    return text.substr(at, text.find('\n', at) - at);
}

class TournamentPlayThrough : public TestSupport::StartUpScenes {
protected:
    void SetUp() override {
        game.setCurrentTime("2026 12 18 10 0 0");
        account = game.addAccount("device-abc");
        game.changeDocument(account.userID, [](nlohmann::json& d) {
            d["levelEn"]["number"] = 11;
            d["levelEn"]["pool"] = 8;
        });
        writeSaved("Login.txt", "deploymentType=temporary\ndeploymentUserID=device-abc\nsupportID=" + account.supportID);
        writeSaved("Common.txt", "languageID=en");
        writeSaved("LevelEn.txt", "pool=8\nnumber=11");
        std::filesystem::create_directories(Game::Managers::Tournaments::Utils::getFullDir());
        TestSupport::writeBytes(Game::Managers::Tournaments::Utils::getFullFilename("en"), runningTournament);
    }

    TestSupport::ServerDouble::Account account;
};

} // namespace

TEST_F(TournamentPlayThrough, AWonLevelRaisesTheRunningTournamentsScoreByItsLetters) {
    start("PreStart");
    ASSERT_TRUE(runUntilActive("MainMenu"));
    auto* tournaments = Game::Managers::Tournaments::Manager::getInstance();
    ASSERT_TRUE(tournaments && tournaments->getIsInitialized());
    ASSERT_TRUE(tournaments->checkIsTournamentAvailable("en"));
    EXPECT_EQ(tournaments->getTournamentPlayerScore("en"), 4);

    auto& model = *Game::Managers::InternalData::Manager::getInstance();
    ASSERT_EQ(model.getLevelNumber(), 11);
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
    ASSERT_TRUE(http.host().world().loadScene("Game"));
    ASSERT_TRUE(runUntilActive("Game"));
    settle(60);
    auto controller = findOne<GameController>();
    auto ring = findOne<Game::UI::Game::Letters>();
    ASSERT_TRUE(controller && ring && controller->getIsLevelLoaded());
    const auto& level = controller->getLevel();

    Engine::UI::Driver driver(http.host());
    for (const auto& hidden : level.getAdditionalWords()) {
        TestSupport::dragWord(driver, *ring, hidden);
        settle(60);
        if (&hidden == &level.getAdditionalWords().back()) {
            EXPECT_TRUE(TestSupport::pickUpAdditionalWordsGift(http.host(), driver));
        }
    }
    int letters = 0;
    for (const auto& word : level.getCrossword().getWords()) {
        letters += word.getWord().getLettersCount();
        TestSupport::dragWord(driver, *ring, word.getWord());
        settle(60);
    }
    ASSERT_TRUE(runUntilActive("Victory"));
    settle();
    EXPECT_EQ(letters, 13);
    EXPECT_EQ(tournaments->getTournamentPlayerScore("en"), 4 + letters);
    EXPECT_EQ(playerScoreLine(TestSupport::readBytes(Game::Managers::Tournaments::Utils::getFullFilename("en"))),
              std::to_string(4 + letters));
}

// The built game, as a player's device runs it against the server.
TEST(TournamentProgram, TheHeadlessGameReachesTheMenuWithTheRunningTournamentLoaded) {
    TestSupport::ServerDouble server;
    server.setCurrentTime("2026 12 18 10 0 0");
    auto account = server.addAccount("device-abc");
    server.changeDocument(account.userID, [](nlohmann::json& d) {
        d["levelEn"]["number"] = 11;
        d["levelEn"]["pool"] = 8;
    });
    TestSupport::TempDir dir;
    std::filesystem::create_directories(dir.path() / "Saved");
    std::filesystem::create_directories(dir.path() / "Tournaments");
    TestSupport::writeBytes(dir.path() / "Saved" / "Login.txt",
                            "deploymentType=temporary\ndeploymentUserID=device-abc\nsupportID=" + account.supportID + "\n");
    TestSupport::writeBytes(dir.path() / "Saved" / "Common.txt", "languageID=en\n");
    TestSupport::writeBytes(dir.path() / "Saved" / "LevelEn.txt", "pool=8\nnumber=11\n");
    TestSupport::writeBytes(dir.path() / "Tournaments" / "EN.txt", runningTournament);

    const std::string command = std::string(LUMETRIA_APP) + " --headless --server=" + server.baseUrl() +
                                " --data-dir=" + dir.path().string() + " --frames=420 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) output += buffer.data();
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;
    const auto loaded = output.find("loaded the \"en\" tournament (type 1, running, 82800 s left, 2 participants)");
    const auto start = output.find("scene \"Start\" active");
    const auto menu = output.find("scene \"MainMenu\" active");
    ASSERT_NE(loaded, std::string::npos) << output;
    ASSERT_NE(start, std::string::npos) << output;
    ASSERT_NE(menu, std::string::npos) << output;
    EXPECT_LT(start, loaded);
    EXPECT_LT(loaded, menu);
    EXPECT_FALSE(server.requests("getCurrentTime").empty());
}

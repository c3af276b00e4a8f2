/*
 * Starts scenes directly, without PreStart and Start before them, and checks what the compact
 * start-up then does in their place. Each test prepares saves and the server's document, starts
 * one scene, waits for its controller and compares the whole request list, so an extra call fails
 * as surely as a lacking one. The last test takes the ordinary road and shows that the same scenes
 * then do none of this work.
 */
#include "data/internaldata/Manager.h"
#include "frame/base/scenecontrollers/Base.h"
#include "frame/base/sceneinit/Base.h"
#include "support/StartUpScenes.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::Enums::Victory::PrizeType;
using TestSupport::ServerDouble;

class CompactStartUp : public TestSupport::StartUpScenes {
protected:
    Game::Managers::InternalData::Manager& model() { return *Game::Managers::InternalData::Manager::getInstance(); }

    ServerDouble::Account returningPlayer() {
        auto account = game.addAccount("device-abc");
        writeSaved("Login.txt", "deploymentType=temporary\ndeploymentUserID=device-abc\nsupportID=" + account.supportID);
        writeSaved("Common.txt", "languageID=en");
        return account;
    }

    // The scene's controller starts only once the compact start-up has finished.
    void runUntilControllerStarted() {
        bool isStarted = http.runUntil(
            [&] {
                // Background work is finished at each step, so a file or reply still under way
                // cannot delay the start by a varying number of steps. The controller may not
                // exist in the first steps, hence the null check.
                TestSupport::waitForBackgroundWork();
                auto controller = findOne<Game::SceneControllers::Base>();
                return controller && controller->getIsControllerStarted();
            },
            1500);
        ASSERT_TRUE(isStarted);
        settle();
    }

    std::vector<std::string> functions() {
        std::vector<std::string> names;
        for (const auto& request : game.requests()) names.push_back(request.function);
        return names;
    }
};

// A Victory scene opened directly has no won level behind it, so the compact start-up supplies 10
// coins and 20 additional words to show.
TEST_F(CompactStartUp, VictoryStartedDirectlyHoldsExactlyTheTwoTestPrizes) {
    returningPlayer();
    start("Victory");
    runUntilControllerStarted();
    EXPECT_EQ(model().getVictoryPrizes(),
              (Game::Managers::InternalData::Manager::VictoryPrizes{{PrizeType::coins, 10}, {PrizeType::additionalWords, 20}}));
    EXPECT_EQ(functions(), (std::vector<std::string>{"login", "getLanguageID", "getData", "getCurrentTime"}));
}

// The file says level 4 and the server 9. A developer's chosen level has to survive the fetch, so
// both the level and the highest level stay at 4 while the coins become the server's 777.
TEST_F(CompactStartUp, GameKeepsTheSavedLevelWhenTheServerHasAnother) {
    auto account = returningPlayer();
    writeSaved("LevelEn.txt", "pool=8\nnumber=4");
    game.changeDocument(account.userID, [](nlohmann::json& d) {
        d["levelEn"]["number"] = 9;
        d["coins"] = 777;
    });
    start("Game");
    runUntilControllerStarted();
    EXPECT_EQ(model().getLevelNumber(), 4);
    EXPECT_EQ(model().getMaxLevelNumber(), 4);
    // The other values of the reply are applied; no language is asked for in this scene.
    EXPECT_EQ(model().getCoinsCount(), 777);
    EXPECT_EQ(functions(), (std::vector<std::string>{"login", "getData", "getCurrentTime"}));
    EXPECT_TRUE(model().getVictoryPrizes().empty());
}

// The data are still fetched, but no setData is sent, so the mark must stay for a full start-up to
// act on.
TEST_F(CompactStartUp, MainMenuWithAnOwedUploadUploadsNothingAndKeepsTheMark) {
    returningPlayer();
    writeSaved("Network.txt", "isNeedSync=true");
    start("MainMenu");
    runUntilControllerStarted();
    EXPECT_EQ(functions(), (std::vector<std::string>{"login", "getLanguageID", "getData", "getCurrentTime"}));
    EXPECT_EQ(saved("Network.txt", "isNeedSync"), "true");
    // No login is counted here.
    EXPECT_EQ(saved("Login.txt", "loginsCount"), std::nullopt);
}

TEST_F(CompactStartUp, TheSameScenesReachedLaterRunNoneOfIt) {
    returningPlayer();
    start("PreStart");
    ASSERT_TRUE(runUntilActive("Game", 1500));
    settle();
    // Requests are cleared only after settling, so late calls of the ordinary start-up are not
    // taken for calls of the scenes below.
    game.clearRequests();
    for (const char* name : {"Victory", "Backgrounds", "MainMenu", "Game"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(http.host().world().loadScene(name));
        ASSERT_TRUE(runUntilActive(name, 30));
        // The engine starts the controller at the scene's first frame.
        http.step();
        auto controller = findOne<Game::SceneControllers::Base>();
        ASSERT_TRUE(controller);
        // One frame is enough here, whereas a directly started scene has to wait for its start-up
        // first. The empty prizes show that Victory reached this way gets no test prizes either.
        EXPECT_TRUE(controller->getIsControllerStarted());
        EXPECT_TRUE(model().getVictoryPrizes().empty());
    }
    EXPECT_TRUE(game.requests().empty());
}

} // namespace

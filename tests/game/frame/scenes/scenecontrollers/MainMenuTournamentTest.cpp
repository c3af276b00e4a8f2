/*
 * Takes a player with an account through the real start-up against a simulated server and checks
 * the tournament's button and standings in the menu. All input is in place before the first scene
 * starts: the saved login and language, the level in the server's document, the server's time and
 * the tournament's own file. From then on, each step drives the server and the game together.
 */
#include "frame/scenes/scenecontrollers/MainMenu.h"

#include "engine/ui/Driver.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/ui/mainmenu/ButtonTournament.h"
#include "menu/ui/mainmenu/TournamentWindow.h"
#include "meta/tournaments/Utils.h"
#include "support/StartUpScenes.h"
#include "ui/universaltable/UniversalTable.h"
#include "ui/universaltable/UniversalTableRow.h"
#include "ui/universalwindow/UniversalWindow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace Game = Korvalin::Lumetria::Game;

// A returning English player on level 12, online, whose tournament of hidden words began an
// hour before the server's time: the menu shows its button, which opens the standings.
class MainMenuTournament : public TestSupport::StartUpScenes {
protected:
    // The saved login names the same device as the account, so the start-up signs in as that
    // player. Level 12 is written to the server's document and not to the local saves, so it has
    // to arrive through the login.
    void SetUp() override {
        auto account = game.addAccount("device-abc");
        writeSaved("Login.txt", "deploymentType=temporary\ndeploymentUserID=device-abc\nsupportID=" + account.supportID);
        writeSaved("Common.txt", "languageID=en");
        game.changeDocument(account.userID, [](nlohmann::json& d) { d["levelEn"]["number"] = 12; });
        game.setCurrentTime("2026 12 18 10 0 0");
        const auto file = Game::Managers::Tournaments::Utils::getFullFilename("en");
        // Nothing has made this folder yet. In the file's text the byte order mark stands in a
        // literal of its own, because a hexadecimal escape takes in all hex digits that follow and
        // would swallow the "1" after it.
        std::filesystem::create_directories(file.parent_path());
        // Version, type (hidden words), begin, pause, ended, viewed, the player's score and
        // last time; no opponent.
        TestSupport::writeBytes(file, "\xEF\xBB\xBF" "1\n2\n2026 12 18 9 0 0\n0\nfalse\nfalse\n4\n1 1 1 0 0 0\n");
        start("PreStart");
        ASSERT_TRUE(runUntilActive("MainMenu"));
        // Reaching the menu is not enough: these further steps let its loads and requests finish
        // before the tests look at it.
        for (int i = 0; i < 90; ++i) {
            TestSupport::waitForBackgroundWork();
            http.step();
        }
        menu = findOne<Game::SceneControllers::MainMenu>();
        ASSERT_TRUE(menu);
    }

    std::shared_ptr<Game::SceneControllers::MainMenu> menu;
};

} // namespace

TEST_F(MainMenuTournament, ARunningTournamentsButtonShowsItsKindAndTimeAndOpensTheStandings) {
    auto* button = menu->getTournamentButton();
    ASSERT_TRUE(button);
    const auto& parts = button->getParts();
    EXPECT_TRUE(parts.uiImageAdditionalWords->getObject()->isActiveSelf());
    EXPECT_FALSE(parts.uiImageStars->getObject()->isActiveSelf());
    // 23 hours left, less the seconds the start took.
    const std::string time = parts.uiText->getText();
    // Five seconds after the server's starting time, for example, 22:59:55 would be left. The hour
    // alone is compared, since the rest depends on how long the start took.
    EXPECT_EQ(time.substr(0, 3), "22:") << time;

    Engine::UI::Driver driver(http.host());
    driver.clickAt(Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(button->object())));
    // Gives the window time to open; its state is "shown" once the animation has ended.
    for (int i = 0; i < 60; ++i) http.step();
    auto& window = *menu->getTournamentWindow();
    EXPECT_EQ(window.getWindow().getAnimVisibilityState(), Game::Enums::UI::Anim::VisibilityState::shown);
    EXPECT_FALSE(window.getIsEnded());
    auto& table = *window.getParts().uiTable;
    // The file lists no opponent, so the player is alone in the table, with the score of 4 that
    // was written there.
    ASSERT_EQ(table.getTotalPlayers(), 1);
    EXPECT_EQ(table.getRows().front()->getParts().uiTextName->getText(), "You");
    EXPECT_EQ(table.getRows().front()->getParts().uiTextCounterScore->getText(), "4");
}

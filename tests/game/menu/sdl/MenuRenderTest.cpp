#include "data/types/DateTime.h"
#include "data/utils/TimeUtils.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/scenecontrollers/MainMenu.h"
#include "menu/ui/mainmenu/ButtonDailyWord.h"
#include "menu/ui/mainmenu/DailyWordChest.h"
#include "menu/ui/mainmenu/DailyWordLetter.h"
#include "menu/ui/mainmenu/DailyWordLettersBlock.h"
#include "menu/ui/mainmenu/DailyWordWindow.h"
#include "menu/ui/mainmenu/TournamentWindow.h"
#include "menu/ui/rating/RatingButton.h"
#include "menu/ui/rating/RatingWindow.h"
#include "meta/dailyword/Manager.h"
#include "support/GameRenderScene.h"
#include "ui/mainmenu/TournamentChest.h"
#include "ui/universaltable/UniversalTable.h"
#include "ui/universaltable/UniversalTableRow.h"
#include "ui/universalwindow/UniversalWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Game = Korvalin::Lumetria::Game;
using Engine::Color;
using Engine::Vector2;

namespace {

// A returning English player on level 3 in the "MainMenu" scene, drawn headless by the
// software renderer: the daily word "moon" with letters 1 and 3 won, letter 3 since the last look.
class MenuRenderTest : public TestSupport::GameRenderScene {
protected:
    MenuRenderTest() : GameRenderScene({.levelNumber = 3, .sceneName = "MainMenu", .enteredFrom = "Victory"}) {}
    void prepareModel(Model& player) override {
        player.setMaxLevelNumber(3);
        // The daily word's lesson would hold the taps.
        player.setIsTutorialDailyWordPassed(true);
        player.setDailyWord(Korvalin::Common::LetterString("moon"));
        player.setDailyWordTime(Game::Types::DateTime::utcNow().addSeconds(-3600));
        player.setDailyWordOpenedLetters("1 3");
        player.setDailyWordPrevOpenedLetters("1");
        words = std::make_unique<Game::Managers::DailyWord::Manager>();
        runToEnd(words->loadAsync());
    }
    Game::SceneControllers::MainMenu& menu() { return *findOne<Game::SceneControllers::MainMenu>(); }
    void tap(const Engine::Object& object) { Engine::UI::Driver(*host).clickAt(centreOf(object)); }

    std::unique_ptr<Game::Managers::DailyWord::Manager> words;
};

} // namespace

TEST_F(MenuRenderTest, TheDailyWordWindowShowsTheWonLettersWithTheNewOneOverItsClosedCell) {
    ASSERT_TRUE(findOne<Game::SceneControllers::MainMenu>());
    auto* button = menu().getReferences().uiButtonDailyWord;
    ASSERT_TRUE(button);
    tap(*button->object());
    run(1.5f);
    auto& window = *menu().getReferences().uiDailyWordWindow;
    ASSERT_EQ(window.getWindow().getAnimVisibilityState(), Game::Enums::UI::Anim::VisibilityState::shown);
    ASSERT_TRUE(draw("menu-daily-word-window.png"));

    const auto& cells = window.getParts().uiLettersBlock->getUILetters();
    const auto& overlays = window.getParts().uiLettersBlock->getUIJustOpenedLetters();
    ASSERT_EQ(cells.size(), 4u);
    ASSERT_EQ(overlays.size(), 1u);
    // An opened cell's white face, a closed cell's dark one, the overlay's white face over cell 3.
    // Beside the letter, inside the face.
    const Vector2 face{-40.0f, 0.0f};
    const Color opened = at(centreOf(*cells[1]->object()) + face);
    const Color closed = at(centreOf(*cells[0]->object()) + face);
    const Color overlay = at(centreOf(*overlays[0]->object()) + face);
    EXPECT_GT(brightness(opened), 2.6f);
    EXPECT_LT(brightness(closed), 1.5f);
    EXPECT_GT(brightness(overlay), 2.6f);
    EXPECT_EQ(overlays[0]->getParts().uiTextLetter->getText(), "N");
    EXPECT_EQ(cells[1]->getParts().uiTextLetter->getText(), "O");
    // The chest stands beside the explanation: not the frame's colour.
    const auto* chest = host->world().findObjectsOfType<Game::UI::MainMenu::DailyWordChest>().front().get();
    EXPECT_TRUE(differs(at(*chest->object()), at(*window.getParts().uiLettersBlock, {0.0f, 80.0f})));
}

TEST_F(MenuRenderTest, TheStandingsOfAWonTournamentSendTheChestFlyingToTheMiddle) {
    auto& window = *menu().getReferences().uiTournamentWindow;
    std::vector<Game::Types::MainMenu::TournamentPlayer> players;
    for (int place = 1; place <= 50; ++place) {
        players.push_back({place == 2, place, place == 2 ? std::string("You") : "Opponent " + std::to_string(place), 100 - place});
    }
    window.setData(Game::Managers::Tournaments::TournamentType::stars, true, players);
    window.setTime(0);
    window.setIsCantCloseWindow(true);
    window.setIsLockScroll(true);
    window.showAnim();
    // The show, then the chest of the player's row opens, then part of its flight.
    Game::UI::MainMenu::TournamentChest* flying = nullptr;
    ASSERT_TRUE(host->runUntil(
        [&] {
            for (const auto& chest : host->world().findObjectsOfType<Game::UI::MainMenu::TournamentChest>()) {
                if (chest->getUIParent()) flying = chest.get();
            }
            return flying != nullptr;
        },
        frameTime, 300));
    ASSERT_TRUE(host->runUntil([&] { return flying->getIsMoveAnimating(); }, frameTime, 120));
    run(0.3f);
    ASSERT_TRUE(draw("menu-tournament-chest.png"));
    // Out of its row, under the layer over the window, on its way from the row to the middle.
    EXPECT_EQ(flying->object()->parent(), window.getParts().uiRectTransformChestParent->object());
    const Vector2 now = centreOf(*flying->object());
    const Vector2 start = flying->getSavedPos();
    EXPECT_GT(now.y, start.y + 20.0f);
    EXPECT_LT(now.y, height * 0.5f);
    EXPECT_TRUE(differs(at(now), at(*window.getParts().uiTable, {0.0f, 0.0f})));
}

TEST_F(MenuRenderTest, TheRatingOpensOnTheRegionAndTheWeekWithItsPrizeMarks) {
    auto* button = menu().getReferences().uiRatingButton;
    ASSERT_TRUE(button);
    tap(*button->object());
    run(1.5f);
    auto& window = *menu().getReferences().uiRatingWindow;
    ASSERT_EQ(window.getWindow().getAnimVisibilityState(), Game::Enums::UI::Anim::VisibilityState::shown);
    ASSERT_TRUE(draw("menu-rating.png"));
    auto& table = *window.getParts().uiTable;
    ASSERT_EQ(table.getTotalPlayers(), 200);
    // The first row's prize mark, a red gift, on the light row.
    const auto& first = *table.getRows().front();
    const Color prize = at(centreOf(*first.getParts().uiImagePrize->object()) + Vector2{-12.0f, -14.0f});
    EXPECT_GT(prize.r, prize.b + 0.3f) << prize.r << " " << prize.g << " " << prize.b;
    EXPECT_GT(brightness(at(first, {-100.0f, 0.0f})), 2.4f);
}

/*
 * Drives the rating window as a player would: the menu's button opens it, taps switch its scale
 * and period, and the filled table is read back row by row. The fixture builds button and window
 * on one canvas and ties them by the click handler, so a test starts with the window closed and
 * calls openFromButton() before it looks at rows. The helpers step the scene after their taps, so
 * the checks that follow see the settled state. youAt() is both a lookup and a check of the whole
 * table.
 */
#include "menu/ui/rating/RatingWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/scenecontrollers/MainMenuSceneRating.h"
#include "menu/ui/rating/PeriodBlock.h"
#include "menu/ui/rating/PeriodButton.h"
#include "menu/ui/rating/RatingButton.h"
#include "menu/ui/rating/ScaleBlock.h"
#include "menu/ui/rating/ScaleButton.h"
#include "menu/ui/rating/TimerBlock.h"
#include "support/MenuWindowsFixture.h"
#include "ui/mainmenu/TournamentChest.h"
#include "ui/universaltable/UniversalTable.h"
#include "ui/universaltable/UniversalTableRow.h"
#include "ui/universalwindow/UniversalWindow.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::UI::MainMenu::Rating::RatingWindow;
using Visibility = Game::Enums::UI::Anim::VisibilityState;

// The rating as the menu builds it, opened from its button.
class RatingWindowTest : public TestSupport::MenuWindowsFixture {
protected:
    // Button and window are both built before finishBuilding(), and the window is initialised only
    // after it; the click handler comes last, when the window is ready to be shown.
    void SetUp() override {
        MenuWindowsFixture::SetUp();
        button = &Game::SceneControllers::MainMenuSceneRating::buildButton(canvas, {0.5f, 0.44f});
        window = &Game::SceneControllers::MainMenuSceneRating::buildWindow(canvas);
        finishBuilding();
        window->initWindow();
        window->init();
        button->setClickEvent(*button, [this] { window->showAnim(); });
        step(0.1f);
    }
    void openFromButton() {
        tap(*button->getObject());
        // A full second lets the show animation end, so that the window already counts as shown
        // when this returns.
        step(1.0f);
    }
    void close() {
        ASSERT_TRUE(driver().click("Canvas/RatingWindow/PlaceButtonClose/ButtonClose"));
        step(1.0f);
    }
    Game::UI::UniversalTable::UniversalTable& table() const { return *window->getParts().uiTable; }
    // The one row of the current player, or -1; every score one less than the row above, every
    // name the language's.
    int youAt(const std::string& youName = "You", const std::string& player = "Player ") const {
        // Stays -1 until the player's row is found, which is why callers expect at least 0.
        int you = -1;
        const auto& rows = table().getRows();
        for (int i = 0; i < table().getTotalPlayers(); ++i) {
            const auto& row = *rows[static_cast<std::size_t>(i)];
            const std::string name = row.getParts().uiTextName->getText();
            // With 200 rows, row 0 must read 200 and row 199 must read 1.
            EXPECT_EQ(row.getParts().uiTextCounterScore->getText(), std::to_string(table().getTotalPlayers() - i));
            if (row.getIsCurrentPlayer()) {
                EXPECT_EQ(name, youName);
                // A second row marked as the player's would find the first one's index here and
                // fail.
                EXPECT_EQ(you, -1);
                you = i;
            } else {
                // The number is the row's place, not a running count of the others: with the
                // player at index 4, the names go from "Player 4" to "Player 6".
                EXPECT_EQ(name, player + std::to_string(i + 1));
            }
        }
        return you;
    }
    // The row counts from zero, so 9 is the tenth place.
    bool isPrizeMarked(int row) const {
        return table().getRows()[static_cast<std::size_t>(row)]->getParts().uiImagePrize->getObject()->isActiveSelf();
    }
    void tapScale(bool isRight) {
        auto& block = *window->getParts().uiScaleBlock;
        tap(*(isRight ? block.getRightButton() : block.getLeftButton())->getObject());
        step(0.1f);
    }
    void tapPeriod(bool isRight) {
        auto& block = *window->getParts().uiPeriodBlock;
        tap(*(isRight ? block.getRightTab() : block.getLeftTab())->getObject());
        step(0.1f);
    }

    Game::UI::MainMenu::Rating::RatingButton* button = nullptr;
    RatingWindow* window = nullptr;
};

} // namespace

TEST_F(RatingWindowTest, TheRegionAndTheWeekShow200RowsWithPrizesAndTheWorld500Without) {
    openFromButton();
    ASSERT_EQ(window->getWindow().getAnimVisibilityState(), Visibility::shown);
    EXPECT_EQ(table().getTotalPlayers(), 200);
    EXPECT_GE(youAt(), 0);
    EXPECT_TRUE(isPrizeMarked(0));
    // Indexes 9 and 10 are the two sides of the limit: the tenth place is the last with a prize.
    EXPECT_TRUE(isPrizeMarked(9));
    EXPECT_FALSE(isPrizeMarked(10));
    // A running rating never shows a chest, not even in the player's row.
    EXPECT_FALSE(table().getTournamentChest()->getObject()->isActiveSelf());

    tapScale(false);
    EXPECT_FALSE(window->getIsRightScaleButton());
    EXPECT_EQ(table().getTotalPlayers(), 500);
    EXPECT_GE(youAt(), 0);
    EXPECT_FALSE(isPrizeMarked(0));
}

TEST_F(RatingWindowTest, AllTimeShowsNoPrizesAndEveryShowStartsOnTheWeekAgain) {
    openFromButton();
    tapPeriod(true);
    EXPECT_TRUE(window->getIsRightPeriodButton());
    EXPECT_EQ(table().getTotalPlayers(), 200);
    EXPECT_FALSE(isPrizeMarked(0));
    // The tab already chosen can't be pressed again, unlike the scale buttons.
    EXPECT_FALSE(window->getParts().uiPeriodBlock->getRightTab()->getParts().uiButton->getInteractable());
    close();
    // Closed, its rows are gone.
    EXPECT_TRUE(table().getRows().empty());
    openFromButton();
    // No tab was tapped since the reopening, so the show itself must have put the period back.
    EXPECT_FALSE(window->getIsRightPeriodButton());
    EXPECT_TRUE(window->getParts().uiPeriodBlock->getLeftTab()->getIsActive());
    EXPECT_EQ(table().getTotalPlayers(), 200);
    EXPECT_TRUE(isPrizeMarked(0));
}

// The chosen scale tapped again fills the table anew, the player drawn at another place.
TEST_F(RatingWindowTest, TheActiveScaleTappedAgainRefillsTheTable) {
    openFromButton();
    std::set<int> places{youAt()};
    for (int i = 0; i < 6; ++i) {
        // The right scale is active from the opening on, so each of these taps hits the button
        // already chosen.
        tapScale(true);
        EXPECT_TRUE(window->getParts().uiScaleBlock->getRightButton()->getIsActive());
        EXPECT_EQ(table().getTotalPlayers(), 200);
        places.insert(youAt());
    }
    // One refill may draw the same place again, so seven draws are gathered and only two different
    // places among them are asked for.
    EXPECT_GT(places.size(), 1u);
}

// The rows speak the player's language, the own row named as the tournament's standings name it.
TEST_F(RatingWindowTest, InRussianTheRowsNameThePlayerAndTheOthersInRussian) {
    model.setLanguageID("ru");
    // The texts must be loaded before the window opens, because the show fills the rows with their
    // names.
    TestSupport::finishOnHost(host.host(), localization.loadAsync());
    openFromButton();
    EXPECT_GE(youAt("Вы", "Игрок "), 0);
}

TEST_F(RatingWindowTest, TheTimerReadsHoursMinutesAndSecondsAndCountsToTheNextMonday) {
    // 3725 is 1 * 3600 + 2 * 60 + 5, and each part is padded to two digits.
    window->getParts().uiTimerBlock->setTimer(3725);
    EXPECT_EQ(window->getParts().uiTimerBlock->getTextTimer()->getText(), "01:02:05");
    // Saturday 14 March 2026 at noon: a day and a half to Monday.
    EXPECT_EQ(Game::SceneControllers::MainMenuSceneRating::getSecondsToNextWeek(Game::Types::DateTime::utcNow()), 36 * 3600);
}

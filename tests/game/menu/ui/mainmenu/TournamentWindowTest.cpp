#include "menu/ui/mainmenu/TournamentWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "menu/interfaces/mainmenu/ITournamentWindowEvent.h"
#include "support/SavedGame.h"
#include "menu/scenecontrollers/MainMenuSceneTournament.h"
#include "menu/ui/mainmenu/ButtonTournament.h"
#include "menu/ui/mainmenu/NameWindow.h"
#include "support/MenuWindowsFixture.h"
#include "ui/mainmenu/TournamentChest.h"
#include "ui/universaltable/UniversalTable.h"
#include "ui/universalwindow/UniversalWindow.h"

#include <gtest/gtest.h>

#include <optional>

#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::Enums::GiftType;
using Game::Managers::Tournaments::TournamentType;
using Game::Types::GiftDesc;
using Game::UI::MainMenu::TournamentWindow;
using Visibility = Game::Enums::UI::Anim::VisibilityState;

// Counts the reports and saves the prize each brings through the data front, as the menu does.
struct ViewedCount final : Game::Interfaces::MainMenu::ITournamentWindowEvent {
    Engine::Async<void> endTournamentViewed(Game::Managers::Connection::SetData::Function::Parameters prize) override {
        ++count;
        lastPrize = prize;
        if (!prize.empty()) (void)co_await Game::Managers::Connection::SetData::Function::callAsync(std::move(prize), 0.0f);
    }
    int count = 0;
    Game::Managers::Connection::SetData::Function::Parameters lastPrize;
};

// The standings window as the menu builds it, over the real data fronts.
class TournamentWindowTest : public TestSupport::MenuWindowsFixture {
protected:
    void SetUp() override {
        MenuWindowsFixture::SetUp();
        window = &Game::SceneControllers::MainMenuSceneTournament::buildWindow(canvas, giftScreen);
        finishBuilding();
        window->initWindow();
        window->setCallback(&viewed);
        step(0.1f);
    }
    // Fifty players, the player at place.
    static std::vector<Game::Types::MainMenu::TournamentPlayer> standings(int place) {
        std::vector<Game::Types::MainMenu::TournamentPlayer> rows;
        for (int i = 1; i <= 50; ++i) rows.push_back({i == place, i, i == place ? "You" : "Bot " + std::to_string(i), 200 - i});
        return rows;
    }
    // Opened as the menu opens the result: locked for a prize place.
    void showResult(int place, bool isEnded = true) {
        window->setData(TournamentType::crosswordWordLetters, isEnded, standings(place));
        const bool isLock = isEnded && place <= TournamentWindow::lastPrizePlace;
        window->setIsCantCloseWindow(isLock);
        window->setIsLockScroll(isLock);
        window->showAnim();
    }
    // The chest of a row that has left its row to fly.
    Game::UI::MainMenu::TournamentChest* flyingChest() {
        for (const auto& chest : host.host().world().findObjectsOfType<Game::UI::MainMenu::TournamentChest>()) {
            if (chest->getUIParent()) return chest.get();
        }
        return nullptr;
    }
    bool isShown() const { return window->getWindow().getAnimVisibilityState() == Visibility::shown; }
    void close() {
        ASSERT_TRUE(driver().click("Canvas/TournamentWindow/PlaceButtonClose/ButtonClose"));
        step(1.0f);
    }

    TournamentWindow* window = nullptr;
    ViewedCount viewed;
};

} // namespace

TEST(TournamentPrizes, PlacesOneToTenPayExperienceCoinsAndForTheFirstThreeAHint) {
    using Gifts = std::vector<GiftDesc>;
    EXPECT_EQ(TournamentWindow::getPrizes(1), (Gifts{{GiftType::experience, 500}, {GiftType::coins, 200}, {GiftType::zipperHint, 1}}));
    EXPECT_EQ(TournamentWindow::getPrizes(2), (Gifts{{GiftType::experience, 450}, {GiftType::coins, 200}, {GiftType::hammerHint, 1}}));
    EXPECT_EQ(TournamentWindow::getPrizes(3), (Gifts{{GiftType::experience, 400}, {GiftType::coins, 100}, {GiftType::lightHint, 1}}));
    EXPECT_EQ(TournamentWindow::getPrizes(6), (Gifts{{GiftType::experience, 250}, {GiftType::coins, 100}}));
    EXPECT_EQ(TournamentWindow::getPrizes(7), (Gifts{{GiftType::experience, 200}, {GiftType::coins, 50}}));
    EXPECT_EQ(TournamentWindow::getPrizes(10), (Gifts{{GiftType::experience, 50}, {GiftType::coins, 50}}));
    EXPECT_TRUE(TournamentWindow::getPrizes(11).empty());
    EXPECT_TRUE(TournamentWindow::getPrizes(0).empty());
}

// An ended tournament at places 1, 3 and 10: the chest of the player's row flies the frame
// after the show, the gift screen shows the place's prizes, and at its close they are added and
// reported with the result seen, as the new totals saved in one go. Place 11 has no chest.
TEST_F(TournamentWindowTest, APrizePlaceSendsTheChestFlyingAndGrantsItsPrizesInOneSaveAtTheGiftScreensClose) {
    struct Case {
        int place;
        int experience;
        int coins;
        const char* hint;
    };
    for (const Case& c : {Case{1, 500, 200, "zipperHints"}, Case{3, 400, 100, "lightHints"}, Case{10, 50, 50, nullptr}}) {
        SCOPED_TRACE(c.place);
        model.setExperienceCount(1000);
        model.setCoinsCount(5);
        model.setHintZipperCount(0);
        model.setHintLightCount(2);
        game.clearRequests();
        viewed.count = 0;
        showResult(c.place);
        ASSERT_TRUE(until([&] { return flyingChest() && flyingChest()->getIsMoveAnimating(); }, 300));
        EXPECT_EQ(window->getPlayerPlace(), c.place);
        // Opened in its row, it flies on the layer over the window.
        EXPECT_EQ(flyingChest()->getObject()->parent(), window->getParts().uiRectTransformChestParent->getObject().get());
        ASSERT_TRUE(until([&] { return giftScreen->getIsShown(); }, 300));
        EXPECT_EQ(giftScreen->getType(), Game::UI::Gift::GiftScreen::Type::tournament);
        EXPECT_EQ(window->getGiftDescs(), TournamentWindow::getPrizes(c.place));
        // Nothing is granted before the gifts are picked up.
        EXPECT_TRUE(sentValues().empty());
        EXPECT_EQ(viewed.count, 0);
        ASSERT_TRUE(pickUpGifts());
        ASSERT_TRUE(until([&] { return !window->getIsCantCloseWindow(); }, 300));
        // The result is reported seen with the prize, to be saved in one unit.
        EXPECT_EQ(viewed.count, 1);
        Parameters expected{{"experience", std::to_string(1000 + c.experience)}, {"coins", std::to_string(5 + c.coins)}};
        if (c.hint) expected.emplace_back(c.hint, std::string(c.hint) == "lightHints" ? "3" : "1");
        EXPECT_EQ(viewed.lastPrize, expected);
        EXPECT_EQ(sentValues(), (std::vector<Parameters>{expected}));
        EXPECT_FALSE(window->getIsCantCloseWindow());
        EXPECT_FALSE(window->getIsNeedGift());
        // Its flight over, the chest is back in the player's row, hidden, for the next filling.
        const auto* chest = window->getParts().uiTable->getTournamentChest();
        EXPECT_FALSE(chest->getObject()->isActiveSelf());
        EXPECT_EQ(chest->getObject()->parent()->getName(), "PrizeArea");
        close();
        EXPECT_FALSE(isShown());
    }
}

TEST_F(TournamentWindowTest, ThePlayerAtElevenGetsNoChestAndClosingReportsTheResultSeenOnce) {
    showResult(11);
    step(2.0f);
    EXPECT_FALSE(flyingChest());
    EXPECT_FALSE(giftScreen->getIsShown());
    EXPECT_FALSE(window->getParts().uiTable->getTournamentChest()->getObject()->isActiveSelf());
    EXPECT_EQ(viewed.count, 0);
    close();
    EXPECT_EQ(viewed.count, 1);
    EXPECT_TRUE(sentValues().empty());
}

TEST_F(TournamentWindowTest, ARunningTournamentShowsNoChestAtAnyPlaceAndReportsNothing) {
    showResult(1, false);
    step(2.0f);
    EXPECT_FALSE(flyingChest());
    EXPECT_FALSE(giftScreen->getIsShown());
    close();
    EXPECT_EQ(viewed.count, 0);
}

// The data front gets totals, not prizes: 120 coins and second place send "coins" 320.
TEST_F(TournamentWindowTest, SecondPlaceWith120CoinsSendsTheNewTotals) {
    model.setCoinsCount(120);
    model.setExperienceCount(30);
    model.setHintHammerCount(2);
    showResult(2);
    ASSERT_TRUE(until([&] { return giftScreen->getIsShown(); }, 400));
    ASSERT_TRUE(pickUpGifts());
    ASSERT_TRUE(until([&] { return !window->getIsCantCloseWindow(); }, 300));
    EXPECT_EQ(viewed.count, 1);
    EXPECT_EQ(sentValues(), (std::vector<Parameters>{{{"experience", "480"}, {"coins", "320"}, {"hammerHints", "3"}}}));
    EXPECT_EQ(model.getCoinsCount(), 320);
}

// The table comes scrolled to the player's row, on the frame after the show.
TEST_F(TournamentWindowTest, TheShowScrollsToThePlayersRow) {
    showResult(30, false);
    step(1.0f);
    auto& table = *window->getParts().uiTable;
    EXPECT_EQ(table.getTotalPlayers(), 50);
    EXPECT_EQ(table.getCurrentPlayerNumber(), 30);
    EXPECT_FALSE(table.getIsNeedSetPos());
    EXPECT_NEAR(window->getParts().uiTable->getObject()->getComponent<Engine::UI::ScrollRect>()->getVerticalNormalizedPosition(),
                table.getFocusPosition(), 1e-4f);
    EXPECT_NEAR(table.getFocusPosition(), 1.0f - 29.0f / 50.0f, 1e-4f);
}

TEST_F(TournamentWindowTest, TheButtonShowsTheTypesPictureAsItsTargetAndTheTimeLeft) {
    auto& button = Game::SceneControllers::MainMenuSceneTournament::buildButton(canvas, {0.75f, 0.44f});
    button.init();
    const auto& parts = button.getParts();
    button.setTournamentType(TournamentType::additionalWords);
    EXPECT_FALSE(parts.uiImageStars->getObject()->isActiveSelf());
    EXPECT_FALSE(parts.uiImageCrosswordWordLetters->getObject()->isActiveSelf());
    EXPECT_TRUE(parts.uiImageAdditionalWords->getObject()->isActiveSelf());
    EXPECT_EQ(parts.uiButton->getTargetGraphic(), parts.uiImageAdditionalWords);
    button.setTournamentType(static_cast<TournamentType>(7));
    EXPECT_TRUE(parts.uiImageAdditionalWords->getObject()->isActiveSelf());
    for (const auto& [seconds, text] : std::vector<std::pair<int, std::string>>{{86399, "23:59:59"}, {1, "00:00:01"}, {0, "Time is up"}}) {
        button.setTime(seconds);
        EXPECT_EQ(parts.uiText->getText(), text) << seconds;
    }
    int clicks = 0;
    button.setClickEvent(button, [&] { ++clicks; });
    button.init();
    step(0.1f);
    tap(*button.getObject());
    EXPECT_EQ(clicks, 1);
}

// The entry as the player typed it, without what no one can see; a blank entry gives the drawn
// default name.
TEST_F(TournamentWindowTest, TheNameWindowGivesTheTrimmedEntryOrItsDrawnDefault) {
    auto& names = Game::SceneControllers::MainMenuSceneTournament::buildNameWindow(canvas);
    names.init();
    names.showAnim(false);
    step(1.0f);
    const std::string drawn = names.getDefaultName();
    ASSERT_EQ(drawn.rfind("Player", 0), 0u);
    const int number = std::stoi(drawn.substr(6));
    EXPECT_GE(number, 10000);
    EXPECT_LE(number, 99999);
    EXPECT_EQ(names.getParts().uiInputName->getPlaceholder()->getText(), drawn);
    EXPECT_TRUE(names.getParts().uiRectTransformScreenDarkness->getObject()->isActiveSelf());
    struct Case {
        const char* entry;
        std::string name;
    };
    for (const Case& c : {Case{"", drawn}, Case{"   ", drawn}, Case{"  Reader 7 ", "Reader 7"}, Case{"Re\tad\u2028er\u2029", "Reader"},
                          Case{"\u00a0Ann\u0085", "Ann"}}) {
        names.getParts().uiInputName->setText(c.entry);
        EXPECT_EQ(names.getName(), c.name) << c.entry;
    }
    tap(*names.getParts().uiButtonOk->getObject());
    step(1.0f);
    EXPECT_FALSE(names.getParts().uiRectTransformScreenDarkness->getObject()->isActiveSelf());
    EXPECT_EQ(names.getAnimVisibilityState(), Visibility::hidden);
}

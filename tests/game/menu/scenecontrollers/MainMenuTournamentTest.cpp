#include "menu/scenecontrollers/MainMenu.h"

#include "engine/core/Settings.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Image.h"
#include "menu/ui/mainmenu/ButtonTournament.h"
#include "menu/ui/mainmenu/NameWindow.h"
#include "menu/ui/mainmenu/TournamentWindow.h"
#include "server/connection/Manager.h"
#include "support/CaseNames.h"
#include "support/MainMenuStart.h"
#include "ui/UniversalButton.h"
#include "ui/gift/GiftScreen.h"
#include "ui/universalwindow/UniversalWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Action = Game::SceneControllers::MainMenu::TournamentAction;
using Game::Managers::Tournaments::TournamentType;
using Visibility = Game::Enums::UI::Anim::VisibilityState;

bool isOpen(const Game::UI::UniversalWindow::UniversalWindowLogic& window) {
    return window.getWindow().getAnimVisibilityState() == Visibility::shown;
}
// On the screen: switched on and not faded out by its pop.
bool isUp(const Game::UI::Anim::Base& element) { return element.getObject()->isActiveInHierarchy() && element.getAlpha() > 0.95f; }

enum class File : std::uint8_t {
    none, running, endedAtPlace10, endedAtPlace11, pauseOver, pauseRunning, endingIn30Seconds, pauseEndingIn30Seconds
};
enum class Server : std::uint8_t { online, offline, noTime };

class MainMenuTournaments : public TestSupport::MainMenuStart {
protected:
    // The day's tournament file as the last run left it, of hidden words, by the server's time.
    static void writeFile(File file) {
        TournamentFile t;
        t.type = TournamentType::additionalWords;
        t.score = 20;
        switch (file) {
        case File::none: return;
        case File::running: break;
        case File::endedAtPlace10:
        case File::endedAtPlace11:
            t.beginTime = "2026 12 17 9 0 0";
            t.isEnded = true;
            t.opponents = opponentsFor(file == File::endedAtPlace10 ? 10 : 11, t.score);
            break;
        case File::pauseOver:
            t.beginTime = "2026 12 17 20 0 0";
            t.isEnded = true;
            t.isViewed = true;
            t.pauseTime = 3600;
            break;
        case File::pauseRunning:
            t.isEnded = true;
            t.isViewed = true;
            t.pauseTime = 43200;
            break;
        case File::endingIn30Seconds: t.beginTime = "2026 12 17 10 0 30"; break;
        case File::pauseEndingIn30Seconds:
            t.beginTime = serverTime;
            t.isEnded = true;
            t.isViewed = true;
            t.pauseTime = 30;
            break;
        }
        writeTournament("en", t);
    }
    MainMenu* start(int levelNumber, File file, Server server = Server::online, std::function<void(nlohmann::json&)> change = {}) {
        writeFile(file);
        if (server == Server::noTime) game.setFault("getCurrentTime", TestSupport::ServerDouble::Fault::http(500, "down"));
        Player player;
        player.levelNumber = levelNumber;
        player.isOffline = server == Server::offline;
        player.document = std::move(change);
        auto* menu = startMenu(player);
        // Past the quarter second, the creation and the results' show.
        run(1.5f);
        return menu;
    }
    const Game::SceneControllers::MainMenuReferences& refs(MainMenu& menu) { return menu.getReferences(); }
    Game::Managers::Tournaments::Manager& tournaments() { return *Game::Managers::Tournaments::Manager::getInstance(); }
    static bool hasFile() { return std::filesystem::exists(Game::Managers::Tournaments::Utils::getFullFilename("en")); }
    void closeTournamentWindow() {
        ASSERT_TRUE(driver().click("Canvas/TournamentWindow/PlaceButtonClose/ButtonClose"));
        run(1.0f);
    }
};

struct DecisionCase {
    const char* name;
    int levelNumber;
    File file;
    Server server;
    Action action;
    bool isButton;
    bool isResult;
    bool isLocked;
};

const DecisionCase decisionCases[] = {
    {"OfflineWithARunningOne", 12, File::running, Server::offline, Action::none, false, false, false},
    {"WithoutTheServersTime", 12, File::running, Server::noTime, Action::none, false, false, false},
    {"Level10WithoutOne", 10, File::none, Server::online, Action::none, false, false, false},
    {"Level11WithoutOne", 11, File::none, Server::online, Action::show, true, false, false},
    {"Running", 12, File::running, Server::online, Action::show, true, false, false},
    {"EndedAtPlace10", 12, File::endedAtPlace10, Server::online, Action::showResult, false, true, true},
    {"EndedAtPlace11", 12, File::endedAtPlace11, Server::online, Action::showResult, false, true, false},
    {"ViewedWithThePauseOver", 12, File::pauseOver, Server::online, Action::show, true, false, false},
    {"ViewedInThePause", 12, File::pauseRunning, Server::online, Action::none, false, false, false},
};

class MainMenuTournamentDecision : public MainMenuTournaments, public ::testing::WithParamInterface<DecisionCase> {};

// What the visit finds decides: nothing offline or without the server's time, the first
// tournament from level 11, the running one's button, an ended one's result (locked for a
// prize place), or the next one once the pause is over.
TEST_P(MainMenuTournamentDecision, TheVisitShowsCreatesOrOpensWhatItFinds) {
    const DecisionCase& c = GetParam();
    auto* menu = start(c.levelNumber, c.file, c.server);
    ASSERT_TRUE(menu);
    const auto& r = refs(*menu);
    EXPECT_EQ(menu->getTournamentAction(), c.action);
    EXPECT_EQ(isUp(*r.uiButtonTournament), c.isButton);
    EXPECT_EQ(isOpen(*r.uiTournamentWindow), c.isResult);
    if (c.isResult) {
        EXPECT_EQ(r.uiTournamentWindow->getIsCantCloseWindow(), c.isLocked);
        EXPECT_EQ(r.uiTournamentWindow->getIsNeedGift(), c.isLocked);
    }
    const bool isCreated = c.file == File::none || c.file == File::pauseOver;
    if (isCreated && c.isButton) {
        // The first counts crossword letters, the next never what the last one counted.
        const auto type = tournaments().getTournamentType("en");
        if (c.file == File::none) {
            EXPECT_EQ(type, TournamentType::crosswordWordLetters);
        } else {
            EXPECT_NE(type, TournamentType::additionalWords);
        }
        EXPECT_TRUE(r.uiButtonTournament->getParts().uiImageCrosswordWordLetters->getObject()->isActiveSelf() ==
                    (type == TournamentType::crosswordWordLetters));
        EXPECT_NE(std::find(amplitude->names.begin(), amplitude->names.end(), "Tournament_start"), amplitude->names.end());
    }
    if (c.file == File::none) {
        EXPECT_EQ(hasFile(), c.isButton);
    }
    if (c.isResult) {
        EXPECT_NE(std::find(amplitude->names.begin(), amplitude->names.end(), "Tournament_end"), amplitude->names.end());
    }
}

INSTANTIATE_TEST_SUITE_P(Visits, MainMenuTournamentDecision, ::testing::ValuesIn(decisionCases), TestSupport::CaseName());

// The end tick at 0 while the menu is open opens the result at once.
TEST_F(MainMenuTournaments, TheEndTickAtZeroOpensTheResult) {
    auto* menu = start(12, File::endingIn30Seconds);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->getTournamentAction(), Action::show);
    ASSERT_TRUE(runUntil([&] { return isOpen(*refs(*menu).uiTournamentWindow); }, 40 * 60));
    EXPECT_EQ(menu->getTournamentAction(), Action::showResult);
    EXPECT_TRUE(refs(*menu).uiTournamentWindow->getIsEnded());
}

// The pause tick at 0 makes the next tournament, of another kind, and brings its button in.
TEST_F(MainMenuTournaments, ThePauseTickAtZeroCreatesTheNextTournament) {
    auto* menu = start(12, File::pauseEndingIn30Seconds);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->getTournamentAction(), Action::none);
    ASSERT_TRUE(runUntil([&] { return menu->getTournamentAction() == Action::show; }, 40 * 60));
    run(1.0f);
    EXPECT_TRUE(isUp(*refs(*menu).uiButtonTournament));
    EXPECT_NE(tournaments().getTournamentType("en"), TournamentType::additionalWords);
    EXPECT_TRUE(tournaments().checkIsTournamentAvailable("en"));
}

// Offline the button goes; back online the times come from the server again and it returns.
TEST_F(MainMenuTournaments, GoingOfflineHidesTheButtonAndComingBackShowsItAgain) {
    auto* menu = start(12, File::running);
    ASSERT_TRUE(menu);
    auto& connection = *Game::Managers::Connection::Manager::getInstance();
    connection.setIsOnline(false, false);
    run(1.0f);
    EXPECT_FALSE(isUp(*refs(*menu).uiButtonTournament));
    game.clearRequests();
    connection.setIsOnline(true, false);
    run(1.0f);
    EXPECT_TRUE(isUp(*refs(*menu).uiButtonTournament));
    EXPECT_FALSE(game.requests("getCurrentTime").empty());
}

// A visit begun offline stays without tournaments when the connection comes back.
TEST_F(MainMenuTournaments, AVisitBegunOfflineShowsNoButtonWhenTheConnectionReturns) {
    auto* menu = start(12, File::running, Server::offline);
    ASSERT_TRUE(menu);
    game.clearFaults();
    Game::Managers::Connection::Manager::getInstance()->setIsOnline(true, false);
    run(3.0f);
    EXPECT_EQ(menu->getTournamentAction(), Action::none);
    EXPECT_FALSE(isUp(*refs(*menu).uiButtonTournament));
}

struct NameCase {
    const char* name;
    File file;
    const char* username;
    bool isAsked;
};

class MainMenuName : public MainMenuTournaments, public ::testing::WithParamInterface<NameCase> {};

// After the standings close, the name is asked for when the first tournament was just made or
// the player has none; the typed name, without its blanks, is kept and sent.
TEST_P(MainMenuName, TheStandingsCloseIntoTheNameWindowWhenANameIsDue) {
    const NameCase& c = GetParam();
    auto* menu = start(c.file == File::none ? 11 : 12, c.file, Server::online,
                       [&c](nlohmann::json& d) { d["username"] = c.username; });
    ASSERT_TRUE(menu);
    const auto& r = refs(*menu);
    ASSERT_TRUE(isUp(*r.uiButtonTournament));
    tap(*r.uiButtonTournament);
    run(1.0f);
    ASSERT_TRUE(isOpen(*r.uiTournamentWindow));
    closeTournamentWindow();
    auto& names = *r.uiNameWindow;
    EXPECT_EQ(names.getAnimVisibilityState() == Visibility::shown, c.isAsked);
    if (!c.isAsked) return;
    names.getParts().uiInputName->setText("  Zed  ");
    tap(*names.getParts().uiButtonOk);
    ASSERT_TRUE(runUntil([&] { return !game.requests("addUsername").empty(); }, 300));
    EXPECT_EQ(model().getUsermame(), "Zed");
    EXPECT_EQ(saved("Common.txt", "username"), "Zed");
    EXPECT_EQ(game.requests("addUsername").front().field("username"), "Zed");
}

INSTANTIATE_TEST_SUITE_P(Names, MainMenuName,
                         ::testing::Values(NameCase{"AfterTheFirstTournament", File::none, "Ann", true},
                                           NameCase{"WithoutAName", File::running, "", true},
                                           NameCase{"WithAName", File::running, "Ann", false}),
                         TestSupport::CaseName());

// Place 10's prize: the chest flies, the gift screen shows it, and at its close the result is
// marked seen in the tournament's file before the prize is saved in one unit.
TEST_F(MainMenuTournaments, APrizePlacesResultIsSeenOnDiskAndItsPrizeSavedOnce) {
    auto* menu = start(12, File::endedAtPlace10);
    ASSERT_TRUE(menu);
    const auto& r = refs(*menu);
    const int coins = model().getCoinsCount();
    ASSERT_TRUE(runUntil([&] { return r.uiGiftScreen->getIsShown(); }, 600));
    run(1.0f);
    tap(*r.uiGiftScreen->getObject()->findChild("ButtonPickUp"));
    ASSERT_TRUE(runUntil([&] { return !r.uiTournamentWindow->getIsCantCloseWindow(); }, 600));
    settle();
    EXPECT_EQ(model().getCoinsCount(), coins + 50);
    EXPECT_EQ(saved("Common.txt", "coins"), std::to_string(coins + 50));
    EXPECT_TRUE(tournaments().checkIsTournamentViewedAfterEnded("en"));
    const std::string file = TestSupport::readBytes(Game::Managers::Tournaments::Utils::getFullFilename("en"));
    // Version, type, the pause's start, its length, ended, viewed.
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (int i = 0; i < 6; ++i) {
        const std::size_t end = file.find('\n', start);
        lines.push_back(file.substr(start, end - start));
        start = end + 1;
    }
    EXPECT_EQ(lines[4], "true");
    EXPECT_EQ(lines[5], "true");
    EXPECT_EQ(menu->getTournamentAction(), Action::none);
    closeTournamentWindow();
    EXPECT_EQ(model().getCoinsCount(), coins + 50);
}

} // namespace

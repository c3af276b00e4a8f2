#include "menu/scenecontrollers/MainMenu.h"

#include "data/types/DateTime.h"
#include "data/utils/TimeUtils.h"
#include "engine/ui/InputField.h"
#include "menu/scenecontrollers/Backgrounds.h"
#include "menu/ui/mainmenu/ButtonDailyWord.h"
#include "menu/ui/mainmenu/ButtonTournament.h"
#include "menu/ui/mainmenu/DailyWordWindow.h"
#include "menu/ui/mainmenu/NameWindow.h"
#include "menu/ui/mainmenu/TournamentWindow.h"
#include "menu/ui/tutorial2/Controller.h"
#include "menu/ui/tutorial2/Window.h"
#include "puzzle/scenecontrollers/Victory.h"
#include "puzzle/ui/game/hiddenwords/AcquisitionAdditionalWordsButtons.h"
#include "puzzle/ui/game/hiddenwords/AcquisitionAdditionalWordsWindow.h"
#include "support/CaseNames.h"
#include "support/AdditionalWordsSteps.h"
#include "support/GameSceneFixture.h"
#include "support/MainMenuStart.h"
#include "ui/UniversalButton.h"
#include "ui/gift/GiftScreen.h"
#include "ui/universalwindow/UniversalWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Visibility = Game::Enums::UI::Anim::VisibilityState;

// A player's road between the levels and the real menu, the whole game against the server
// double, in the player's language.
class MenuRoad : public TestSupport::MainMenuStart, public ::testing::WithParamInterface<const char*> {
protected:
    // The account of a returning player at that level, every level lesson taught, none of the
    // menu's; started as the process starts, until the first scene after the loading screen.
    void startGame(const std::string& languageID, int levelNumber, const std::function<void(nlohmann::json&)>& more = {}) {
        Player player;
        player.languageID = languageID;
        player.levelNumber = levelNumber;
        player.isMenuLessonsPassed = false;
        player.document = more;
        account_ = game.addAccount("device-abc");
        userID_ = account_.userID;
        writeSaved("Login.txt", "deploymentType=temporary\ndeploymentUserID=device-abc\nsupportID=" + account_.supportID);
        writeSaved("Common.txt", "languageID=" + languageID);
        game.changeDocument(account_.userID, [&](nlohmann::json& d) {
            d["languageID"] = languageID;
            d[languageID == "ru" ? "levelRu" : "levelEn"]["number"] = levelNumber;
            for (const char* flag : TestSupport::ServerDouble::tutorialFlags()) d[flag] = true;
            for (const char* flag : {"isTutorialPlayPassed", "isTutorialDailyWordPassed", "isTutorialBackgroundsPassed", "isTutorialTournamentPassed"}) {
                d[flag] = false;
            }
            d["username"] = "Ann";
            if (more) more(d);
        });
        game.setCurrentTime(serverTime);
        start("PreStart");
    }
    MainMenu* shownMenu() {
        MainMenu* menu = nullptr;
        runUntil([&] {
            auto found = findOne<MainMenu>();
            menu = found.get();
            return menu && menu->getIsSceneShown();
        });
        return menu;
    }
    // The level of the "Game" scene won word by word over its ring (its hidden words first, with
    // their chest's gift, when asked), the offer passed, and the victory's Continue, on to the
    // menu (by the backgrounds when a background is due).
    MainMenu* winLevelToMenu(bool isFindingHiddenWords = false) {
        auto driver = this->driver();
        if (!runUntilActive("Game", 600)) return nullptr;
        TestSupport::GameController* gameScene = nullptr;
        Game::UI::Game::Letters* ring = nullptr;
        runUntil([&] {
            gameScene = findOne<TestSupport::GameController>().get();
            ring = findOne<Game::UI::Game::Letters>().get();
            return gameScene && ring && gameScene->getIsLevelLoaded();
        });
        if (!gameScene || !ring) return nullptr;
        run(1.5f);
        const auto& hidden = gameScene->getLevel().getAdditionalWords();
        for (std::size_t i = 0; isFindingHiddenWords && i < hidden.size(); ++i) {
            TestSupport::dragWord(driver, *ring, hidden[i]);
            run(1.0f);
            if (i + 1 == hidden.size() && !TestSupport::pickUpAdditionalWordsGift(http.host(), driver)) return nullptr;
        }
        const auto words = gameScene->getLevel().getCrossword().getWords();
        for (std::size_t i = 0; i < words.size(); ++i) {
            TestSupport::dragWord(driver, *ring, words[i].getWord());
            if (i + 1 < words.size()) run(1.0f);
        }
        std::shared_ptr<Game::UI::Game::AcquisitionAdditionalWordsWindow> offer;
        bool isOfferPassed = false;
        runUntilActive("Victory", 900, [&] {
            if (!offer) offer = findOne<Game::UI::Game::AcquisitionAdditionalWordsWindow>();
            if (!offer || !offer->getIsTimerEnabled() || isOfferPassed) return;
            run(1.0f);
            const auto* next = offer->getParts().uiButtons->getParts().uiButtonNext;
            driver.clickAt(Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(next->object())));
            isOfferPassed = true;
        });
        auto victory = findOne<Game::SceneControllers::Victory>();
        if (!victory || !runUntil([&] { return victory->getIsSceneShown(); }, 600)) return nullptr;
        run(Game::SceneControllers::Victory::nextButtonShowTimer + 0.5f);
        driver.clickAt(Engine::UI::Driver::centreOf(victory->getButtonNext().getRectTransform()));
        // A level that ends a background block goes by the packs: their gift is picked up.
        const auto isLeft = [&] {
            const auto& name = http.host().world().getActiveSceneName();
            return name == "MainMenu" || name == "Backgrounds";
        };
        if (!runUntil(isLeft, 3000)) return nullptr;
        if (http.host().world().getActiveSceneName() == "Backgrounds") {
            std::shared_ptr<Game::SceneControllers::Backgrounds> packs;
            if (!runUntil([&] {
                    packs = findOne<Game::SceneControllers::Backgrounds>();
                    return packs && packs->getScene().uiGiftScreen->getIsShown();
                }, 900)) {
                return nullptr;
            }
            // The pick-up button comes in with the rays.
            run(2.0f);
            auto pickUp = packs->getScene().uiGiftScreen->getObject()->findChild("ButtonPickUp");
            if (!pickUp) return nullptr;
            driver.clickAt(Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(pickUp)));
        }
        if (!runUntilActive("MainMenu", 3000)) return nullptr;
        return shownMenu();
    }
    bool isLessonShown(MainMenu& menu) {
        return menu.getReferences().uiTutorialController->getWindow()->getAnimVisibilityState() == Visibility::shown;
    }

    TestSupport::ServerDouble::Account account_;
};

// A new player's first levels: after each victory the menu comes and Play starts the next
// level; on the way each menu lesson comes once and the player ends it as a player would:
// Play's by Play, the daily word's by its button, the backgrounds' by OK.
TEST_P(MenuRoad, ANewPlayerMeetsEachMenuLessonOnceOverTheFirstLevels) {
    const std::string languageID = GetParam();
    startGame(languageID, 1);
    std::map<std::string, int> lessons;
    for (int levelNumber = 1; levelNumber <= 4; ++levelNumber) {
        SCOPED_TRACE("level " + std::to_string(levelNumber));
        auto* menu = winLevelToMenu();
        ASSERT_TRUE(menu);
        ASSERT_EQ(model().getLevelNumber(), levelNumber + 1);
        run(1.5f);
        const auto& r = menu->getReferences();
        if (isLessonShown(*menu)) ++lessons[menu->getTutorialName().value_or("?")];
        switch (levelNumber + 1) {
        case 2: ASSERT_EQ(menu->getTutorialName(), "Play"); break;
        case 3:
            ASSERT_EQ(menu->getTutorialName(), "DailyWord");
            tap(*r.uiButtonDailyWord);
            run(1.0f);
            ASSERT_EQ(r.uiDailyWordWindow->getWindow().getAnimVisibilityState(), Visibility::shown);
            EXPECT_FALSE(isLessonShown(*menu));
            tap(*r.uiDailyWordWindow->getParts().uiButton);
            run(1.0f);
            break;
        case 4:
            ASSERT_EQ(menu->getTutorialName(), "Backgrounds");
            tap(*r.uiTutorialController->getWindow()->getParts().uiButtonOk);
            run(1.0f);
            EXPECT_FALSE(isLessonShown(*menu));
            break;
        default: EXPECT_FALSE(menu->getTutorialName()); break;
        }
        EXPECT_EQ(r.uiButtonPlay->getCaption().find(std::to_string(levelNumber + 1)) != std::string::npos, true);
        tap(*r.uiButtonPlay);
        ASSERT_TRUE(runUntilActive("Game", 300));
        EXPECT_EQ(model().getLevelNumber(), levelNumber + 1);
    }
    EXPECT_EQ(lessons, (std::map<std::string, int>{{"Play", 1}, {"DailyWord", 1}, {"Backgrounds", 1}}));
    settle();
    const auto d = document();
    for (const char* flag : {"isTutorialPlayPassed", "isTutorialDailyWordPassed", "isTutorialBackgroundsPassed"}) {
        EXPECT_TRUE(d[flag].get<bool>()) << flag;
        EXPECT_EQ(saved("Common.txt", flag), "true") << flag;
    }
    EXPECT_FALSE(d["isTutorialTournamentPassed"].get<bool>());
}

// From a saved game past level 10 the first tournament comes with its lesson, and the name typed
// after its standings is kept and sent; the level's hidden words win the daily word's last
// letter, and the next visit pays the word once. The level is the first from 11 with a hidden
// word: 11 in English, 15 in Russian.
TEST_P(MenuRoad, PastLevel10TheFirstTournamentComesAndALaterVisitPaysTheDailyWordOnce) {
    const std::string languageID = GetParam();
    const std::string word = languageID == "ru" ? "луна" : "moon";
    const std::string stamp = Game::Utils::TimeUtils::toCrossTimeStampString(Game::Types::DateTime::utcNow().addSeconds(-3600));
    startGame(languageID, languageID == "ru" ? 15 : 11, [&](nlohmann::json& d) {
        d["isTutorialPlayPassed"] = true;
        d["isTutorialDailyWordPassed"] = true;
        d["isTutorialBackgroundsPassed"] = true;
        d[languageID == "ru" ? "dailyWordRu" : "dailyWordEn"] = {{"time", stamp}, {"word", word}, {"openedLetters", "0 1 2"}};
    });
    ASSERT_TRUE(runUntilActive("MainMenu", 1500));
    auto* menu = shownMenu();
    ASSERT_TRUE(menu);
    const auto& r = menu->getReferences();
    ASSERT_TRUE(runUntil([&] { return isLessonShown(*menu); }, 300));
    EXPECT_EQ(menu->getTutorialName(), "Tournament");
    EXPECT_EQ(menu->getTournamentAction(), MainMenu::TournamentAction::show);
    const int coins = model().getCoinsCount();

    tap(*r.uiButtonTournament);
    run(1.0f);
    ASSERT_EQ(r.uiTournamentWindow->getWindow().getAnimVisibilityState(), Visibility::shown);
    EXPECT_FALSE(isLessonShown(*menu));
    ASSERT_TRUE(driver().click("Canvas/TournamentWindow/PlaceButtonClose/ButtonClose"));
    run(1.0f);
    ASSERT_EQ(r.uiNameWindow->getAnimVisibilityState(), Visibility::shown);
    r.uiNameWindow->getParts().uiInputName->setText("Zed");
    tap(*r.uiNameWindow->getParts().uiButtonOk);
    ASSERT_TRUE(runUntil([&] { return !game.requests("addUsername").empty(); }, 300));
    EXPECT_EQ(game.requests("addUsername").front().field("username"), "Zed");
    EXPECT_EQ(document()["username"], "Zed");
    EXPECT_TRUE(document()["isTutorialTournamentPassed"].get<bool>());
    EXPECT_EQ(model().getCoinsCount(), coins);
    EXPECT_NE(r.uiDailyWordWindow->getWindow().getAnimVisibilityState(), Visibility::shown);

    run(1.0f);
    tap(*r.uiButtonPlay);
    ASSERT_TRUE(runUntilActive("Game", 300));
    auto* later = winLevelToMenu(true);
    ASSERT_TRUE(later);
    const auto& l = later->getReferences();
    const int beforePrize = model().getCoinsCount();
    ASSERT_TRUE(runUntil([&] { return l.uiGiftScreen->getIsShown(); }, 900));
    EXPECT_EQ(l.uiGiftScreen->getType(), Game::UI::Gift::GiftScreen::Type::dailyWordLetter);
    run(1.0f);
    tap(*l.uiGiftScreen->getObject()->findChild("ButtonPickUp"));
    ASSERT_TRUE(runUntil([&] { return l.uiDailyWordWindow->getIsButtonAsNext(); }, 300));
    EXPECT_EQ(model().getCoinsCount(), beforePrize + 40);
    EXPECT_NE(model().getDailyWord().toString(), word);
    tap(*l.uiDailyWordWindow->getParts().uiButton);
    run(1.0f);
    tap(*l.uiDailyWordWindow->getParts().uiButton);
    run(1.0f);
    // On to the level and back: nothing more to pay.
    tap(*l.uiButtonPlay);
    ASSERT_TRUE(runUntilActive("Game", 300));
    run(1.5f);
    ASSERT_TRUE(driver().click("Canvas/ButtonBack"));
    ASSERT_TRUE(runUntilActive("MainMenu", 600));
    auto* again = shownMenu();
    ASSERT_TRUE(again);
    run(2.0f);
    EXPECT_NE(again->getReferences().uiDailyWordWindow->getWindow().getAnimVisibilityState(), Visibility::shown);
    EXPECT_EQ(model().getCoinsCount(), beforePrize + 40);
}

// Offline from an empty folder: the first level, then a menu without tournaments.
TEST_P(MenuRoad, OfflineFromAnEmptyFolderTheMenuHasNoTournamentButton) {
    const std::string languageID = GetParam();
    game.setFault("login", TestSupport::ServerDouble::Fault::of(TestSupport::ServerDouble::FaultKind::closeConnection));
    writeSaved("Common.txt", "languageID=" + languageID);
    start("PreStart");
    auto* menu = winLevelToMenu();
    ASSERT_TRUE(menu);
    run(1.5f);
    EXPECT_EQ(model().getLanguageID(), languageID);
    EXPECT_FALSE(Game::Managers::Tournaments::Manager::getInstance()->getIsInitialized());
    EXPECT_EQ(menu->getTournamentAction(), MainMenu::TournamentAction::none);
    EXPECT_FALSE(menu->getReferences().uiButtonTournament->getObject()->isActiveSelf());
    EXPECT_EQ(menu->getTutorialName(), "Play");
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuRoad, ::testing::Values("en", "ru"), TestSupport::LanguageName());

} // namespace

/*
 * Plays the main menu as a player would, with taps on its buttons, and checks what it shows and
 * where it leads: play, the daily word, the rating, the settings and a change of language. One
 * fixture reaches the menu by winning a level, while the other opens it directly on a prepared
 * player model. The model is filled before the menu loads, so that the controller finds the values
 * when it starts. After each tap the host runs for a while, so that animations and loads can end
 * before anything is checked.
 */
#include "frame/scenes/scenecontrollers/MainMenu.h"

#include "data/types/DateTime.h"
#include "engine/ui/Text.h"
#include "menu/ui/mainmenu/ButtonDailyWord.h"
#include "menu/ui/mainmenu/ChestProgressBar.h"
#include "menu/ui/mainmenu/DailyWordWindow.h"
#include "menu/ui/rating/RatingButton.h"
#include "menu/ui/rating/RatingWindow.h"
#include "meta/dailyword/Manager.h"
#include "support/CaseNames.h"
#include "support/LevelRoad.h"
#include "ui/universallabel/UniversalLabel.h"
#include "ui/universaltable/UniversalTable.h"
#include "ui/universalwindow/UniversalWindow.h"
#include "ui/UniversalButton.h"
#include "ui/gift/GiftScreen.h"
#include "ui/language/LanguageWindow.h"
#include "ui/settings/SettingsWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

using namespace TestSupport::GameSceneTypes;
using MainMenuController = Game::SceneControllers::MainMenu;

// Parameterised by language, so the route from a victory to the next level is played in each of
// them.
class MainMenuRoad : public TestSupport::LevelRoad, public ::testing::WithParamInterface<const char*> {
protected:
    // The menu's title: the text straight under its canvas.
    std::string title() {
        // A missing object or text gives an empty string, so the comparison in the test fails with
        // a readable message instead of a crash.
        auto caption = Engine::UI::Driver(host).find("Canvas/Caption");
        auto text = caption ? caption->getComponent<Engine::UI::Text>() : nullptr;
        return text ? text->getText() : std::string();
    }
};

// A new player wins level 1, continues to the menu, which names the next level on its Play in
// the player's language, and Play opens level 2 with the game's music instead of the menu's.
TEST_P(MainMenuRoad, Level1sVictoryContinuesToTheMenuWhosePlayOpensLevel2) {
    const std::string languageID = GetParam();
    prepare(languageID, 1);
    markLessonsPassed();
    registerGameScenes();
    Engine::UI::Driver driver(host);
    Game::Utils::SceneUtils::assumeEnteredFrom("Start");
    ASSERT_TRUE(host.world().loadScene("Game"));
    ASSERT_TRUE(winLevel(driver));
    ASSERT_TRUE(pressContinue(driver));
    ASSERT_TRUE(runUntilActive("MainMenu"));
    runSettledFor(0.5f);

    // The controller belongs to the menu's scene, so this pointer is used only until Play opens
    // the game.
    auto* menu = findOneRaw<MainMenuController>();
    ASSERT_TRUE(menu && menu->getPlayButton());
    EXPECT_EQ(title(), localization->getText("mainMenu.title"));
    EXPECT_EQ(menu->getPlayButton()->getObject()->getName(), "buttonPlay");
    EXPECT_EQ(menu->getPlayButton()->getCaption(), localization->getText("mainMenu.level") + " 2");
    // Kept for the comparison with the game's music after Play.
    const auto menuMusic = playingMusic();
    EXPECT_TRUE(menuMusic);
    // The menu's views: the bar with the player's stars and the rating; the daily word comes at level 3.
    ASSERT_TRUE(menu->getStarChestBar() && menu->getRatingButton());
    // The stars depend on how the level was won, so the bar is compared with the model. The check
    // below rules out that the two agree merely because both are zero.
    EXPECT_EQ(menu->getStarChestBar()->getCurrentProgress(), model->getStarsCount());
    EXPECT_GT(model->getStarsCount(), 0);
    EXPECT_FALSE(menu->getDailyWordButton());

    tap(driver, *menu->getPlayButton());
    ASSERT_TRUE(runUntilActive("Game"));
    runSettledFor(1.0f);
    auto* game = findOneRaw<GameController>();
    ASSERT_TRUE(game && game->getIsLevelLoaded());
    EXPECT_EQ(model->getLevelNumber(), 2);
    const auto gameMusic = playingMusic();
    EXPECT_TRUE(gameMusic);
    EXPECT_NE(gameMusic, menuMusic);
    // The next level plays on: its first word opens.
    auto* ring = findOneRaw<Game::UI::Game::Letters>();
    ASSERT_TRUE(ring);
    // The word is taken from the loaded level, since the words differ between the languages.
    TestSupport::dragWord(driver, *ring, game->getLevel().getCrossword().getWords().front().getWord());
    runSettledFor(1.0f);
    EXPECT_EQ(game->getOpenedWords().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Languages, MainMenuRoad, ::testing::Values("en", "ru"), TestSupport::LanguageName());

class MainMenuScene : public TestSupport::LevelRoad {
protected:
    // Opens the menu for an English player and returns its controller, which is valid as long as
    // that scene stays loaded. The optional callback runs after prepare, when the model can be
    // written, and before the load, so the menu sees its values from the start.
    MainMenuController& open(int levelNumber, bool isLevelsPassed, const std::function<void()>& more = {}) {
        prepare("en", levelNumber);
        model->setIsLevelsPassed(isLevelsPassed);
        // An empty function tests as false, while calling it would throw.
        if (more) more();
        registerGameScenes();
        Game::Utils::SceneUtils::assumeEnteredFrom("Victory");
        EXPECT_TRUE(host.world().loadScene("MainMenu"));
        runSettledFor(1.0f);
        auto* menu = findOneRaw<MainMenuController>();
        EXPECT_TRUE(menu);
        return *menu;
    }
};

// One row of the table below: level 12 with levels left gives "Level 12", while level 40 with all
// levels passed gives a plain "Level". The name labels the case in the test's output.
struct PlayCaptionCase {
    const char* name;
    int levelNumber;
    bool isLevelsPassed;
    const char* caption;
};

class MainMenuPlayCaption : public MainMenuScene, public ::testing::WithParamInterface<PlayCaptionCase> {};

TEST_P(MainMenuPlayCaption, NamesTheLevelUnlessEveryLevelIsPassed) {
    const auto& c = GetParam();
    EXPECT_EQ(open(c.levelNumber, c.isLevelsPassed).getPlayButton()->getCaption(), c.caption);
}

INSTANTIATE_TEST_SUITE_P(Levels, MainMenuPlayCaption,
                         ::testing::Values(PlayCaptionCase{"LevelToPlay", 12, false, "Level 12"},
                                           PlayCaptionCase{"EveryLevelPassed", 40, true, "Level"}),
                         TestSupport::CaseName());

// From level 3 the daily-word button counts down to the next word and opens the window, which
// its Close button closes; the bar shows the player's stars.
TEST_F(MainMenuScene, TheDailyWordButtonCountsDownAndOpensItsWindowFromLevel3) {
    // Lives in the test's body and so ends before the fixture's host does, which is why the scenes
    // are finished at the end of the test.
    Game::Managers::DailyWord::Manager words;
    auto& menu = open(3, false, [&] {
        runToEnd(words.loadAsync());
        model->setDailyWord(LetterString("moon"));
        // The word is dated 100 seconds back, and opening the menu runs about one second more. The
        // timer should therefore stand near 86399 - 101 = 86298, and a difference of up to 2
        // covers the real time that the start takes.
        model->setDailyWordTime(Game::Types::DateTime::utcNow().addSeconds(-100));
        model->setDailyWordOpenedLetters("1");
        model->setStarsCount(12);
    });
    ASSERT_TRUE(menu.getDailyWordButton() && menu.getDailyWordWindow());
    EXPECT_EQ(menu.getStarChestBar()->getCurrentProgress(), 12);
    EXPECT_TRUE(menu.getIsDailyWordTimerEnabled());
    const int seconds = menu.getDailyWordTimerSeconds();
    EXPECT_NEAR(seconds, 86399 - 101, 2);
    host.runFor(2.0f, frameTime);
    // Measured from the value read before, not from the clock, so a slow start does not disturb
    // it: two seconds of frames must take off exactly two.
    EXPECT_EQ(menu.getDailyWordTimerSeconds(), seconds - 2);
    EXPECT_EQ(menu.getDailyWordButton()->getParts().uiText->getText(),
              Game::UI::MainMenu::ButtonDailyWord::formatTime(seconds - 2));

    Engine::UI::Driver driver(host);
    tap(driver, *menu.getDailyWordButton());
    host.runFor(1.0f, frameTime);
    auto& window = *menu.getDailyWordWindow();
    EXPECT_EQ(window.getWindow().getAnimVisibilityState(), Game::Enums::UI::Anim::VisibilityState::shown);
    tap(driver, *window.getParts().uiButton);
    host.runFor(1.0f, frameTime);
    EXPECT_EQ(window.getWindow().getAnimVisibilityState(), Game::Enums::UI::Anim::VisibilityState::hidden);
    // The scene goes before the test's word list.
    finishScenes();
}

TEST_F(MainMenuScene, TheRatingButtonOpensTheRatingAndBelowLevel3ThereIsNoDailyWord) {
    // Level 2 is the last one below the daily word's threshold, so a limit that is off by one
    // shows here.
    auto& menu = open(2, false);
    EXPECT_FALSE(menu.getDailyWordButton());
    EXPECT_FALSE(menu.getTournamentButton());
    Engine::UI::Driver driver(host);
    driver.clickAt(Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(menu.getRatingButton()->object())));
    host.runFor(1.5f, frameTime);
    auto& rating = *menu.getRatingWindow();
    EXPECT_EQ(rating.getWindow().getAnimVisibilityState(), Game::Enums::UI::Anim::VisibilityState::shown);
    EXPECT_EQ(rating.getParts().uiTable->getTotalPlayers(), 200);
}

// Under the open settings window every menu button is dimmed: a tap on Play lands on the
// window, and one on the gift button only closes it.
TEST_F(MainMenuScene, TheSettingsWindowsDimmingTakesTheTapsMeantForTheMenu) {
    auto& menu = open(5, false);
    Engine::UI::Driver driver(host);
    auto* settings = findOneRaw<Game::UI::Settings::SettingsWindow>();
    ASSERT_TRUE(settings);
    ASSERT_TRUE(driver.click("Canvas/ButtonSettings"));
    host.runFor(1.0f, frameTime);
    ASSERT_TRUE(settings->getObject()->isActiveInHierarchy());
    // A true result does not mean that Play took the tap. That the window took it is seen from the
    // settings still being open and the menu still being the active scene.
    ASSERT_TRUE(driver.click("Canvas/buttonPlay"));
    host.runFor(1.0f, frameTime);
    EXPECT_TRUE(settings->getObject()->isActiveInHierarchy());
    EXPECT_EQ(host.world().getActiveSceneName(), "MainMenu");
    ASSERT_TRUE(driver.click("Canvas/ButtonDeveloperGift"));
    host.runFor(1.0f, frameTime);
    EXPECT_FALSE(settings->getObject()->isActiveInHierarchy());
    // The tap that closed the settings must not reach the gift button beneath as well.
    EXPECT_FALSE(menu.getGiftScreen()->getIsShown());
    EXPECT_EQ(host.world().getActiveSceneName(), "MainMenu");
}

// Russian picked in the settings' language window: the menu comes again with its title and
// every button in Russian.
TEST_F(MainMenuScene, ALanguageChangeBringsTheMenuBackWithEveryCaptionInTheNewLanguage) {
    open(5, false);
    Engine::UI::Driver driver(host);
    ASSERT_TRUE(driver.click("Canvas/ButtonSettings"));
    host.runFor(1.0f, frameTime);
    auto* settings = findOneRaw<Game::UI::Settings::SettingsWindow>();
    ASSERT_TRUE(settings);
    tap(driver, *settings->getParts().uiButtonLanguage);
    host.runFor(1.0f, frameTime);
    auto russian = driver.find("Canvas/LanguageWindow/Content/Russian/Button");
    ASSERT_TRUE(russian);
    tap(driver, *russian->getComponent<Game::UI::UniversalButton>());
    ASSERT_TRUE(host.runUntil(
        [&] {
            TestSupport::waitForBackgroundWork();
            // The menu is the active scene before and after the change, so its name cannot tell
            // whether it was loaded again. The list can: the first entry comes from open, the
            // second from the language change.
            return std::count(activated.begin(), activated.end(), "MainMenu") == 2;
        },
        frameTime, 1200));
    runSettledFor(1.0f);
    ASSERT_EQ(model->getLanguageID(), "ru");

    ASSERT_TRUE(findOneRaw<MainMenuController>());
    // A missing button yields a text with its path, so the failed comparison names the button that
    // was not found.
    auto caption = [&](const char* path) {
        auto object = driver.find(path);
        auto button = object ? object->getComponent<Game::UI::UniversalButton>() : nullptr;
        return button ? button->getCaption() : std::string("(no button ") + path + ")";
    };
    auto title = driver.find("Canvas/Caption");
    ASSERT_TRUE(title && title->getComponent<Engine::UI::Text>());
    // The Russian captions are written out here and not looked up, so the test would also notice
    // if the table itself had stayed in the old language.
    EXPECT_EQ(title->getComponent<Engine::UI::Text>()->getText(), "Главное меню");
    EXPECT_EQ(caption("Canvas/ButtonSettings"), "Настройки");
    // The player was on level 5 in English; the new language counts its levels separately and
    // begins at 1.
    EXPECT_EQ(caption("Canvas/buttonPlay"), "Уровень 1");
    EXPECT_EQ(caption("Canvas/ButtonDeveloperGift"), "Подарок");
    // Level 1 of the new language has no background packs yet.
    EXPECT_EQ(driver.find("Canvas/ButtonBackground"), nullptr);
}

} // namespace

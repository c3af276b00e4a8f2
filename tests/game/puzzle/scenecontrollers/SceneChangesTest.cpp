/*
 * Checks how the game scene is left and how the shop opens over it. The first fixture calls the
 * window events directly and reads the recorded board calls in record_, which shows the order of
 * the steps. The second loads the real scene and clicks on it through the driver, which shows what
 * a player would see. Both share the model, the list of activated scenes and the save files. A
 * test calls prepare first, sets the model, then enters the scene, and ends with finishScenes.
 */
#include "puzzle/scenecontrollers/Game.h"

#include "data/save/FileUtils.h"
#include "data/updatedata/Manager.h"
#include "puzzle/scenecontrollers/GameSceneBoard.h"
#include "puzzle/ui/game/crossword/Crossword.h"
#include "puzzle/ui/game/crossword/CrosswordCell.h"
#include "puzzle/ui/game/ring/Letters.h"
#include "services/amplitudeanalytics/Manager.h"
#include "shop/ShopControlPanel.h"
#include "shop/ShopScreen.h"
#include "support/CaseNames.h"
#include "support/GameSceneFixture.h"
#include "support/LogCapture.h"
#include "support/StartUpScenes.h"
#include "ui/UniversalButton.h"

#include "engine/ui/Driver.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace TestSupport::GameSceneTypes;
using Game::Enums::UI::Anim::VisibilityState;

class SceneChanges : public TestSupport::GameSceneFixture {
protected:
    void run(float seconds) { runSettledFor(seconds); }
    // The lookup takes a bare file name, so the folder is cut from the full path. The result is an
    // optional, and a comparison with a string fails when it is empty.
    static std::optional<std::string> savedCommon(const std::string& key) {
        return savedLevelValue(Game::Managers::Save::FileUtils::getFullCommonFileName().filename().string(), key);
    }
    static std::optional<std::string> savedLevelEn(const std::string& key) {
        return savedLevelValue(Game::Managers::Save::FileUtils::getFullLevelEnFileName().filename().string(), key);
    }
    int activations(const std::string& sceneName) const {
        return static_cast<int>(std::count(activated.begin(), activated.end(), sceneName));
    }
    // The calls of the scene's leave, in the order they came.
    std::vector<std::string> leaveCalls() const {
        // Other board calls are left out, while repeats and their order are kept: a leave that ran
        // twice would give six entries instead of three.
        std::vector<std::string> calls;
        for (const auto& call : record_->calls) {
            if (call == "hideElements" || call == "hideCrossword" || call == "clearWord") calls.push_back(call);
        }
        return calls;
    }
};

TEST_F(SceneChanges, BackHidesWaitsAQuarterSecondSavesEverythingThenShowsTheMainMenuOnce) {
    prepare("en", 3);
    markLessonsPassed();
    // Experience, coins and stars get different numbers, so a value saved under the wrong key
    // would be noticed.
    model->setExperienceCount(120);
    model->setCoinsCount(77);
    model->setStarsCount(5);
    model->setIsTutorialLevel2Passed(true);
    start();
    ASSERT_TRUE(controller()->getIsLevelLoaded());
    // Forgets the calls of the scene's start, so that what is recorded from here on belongs to the
    // leave.
    record_->calls.clear();
    ASSERT_TRUE(record_->windowEvents.backClicked);
    record_->windowEvents.backClicked();
    // A second back, a language change and a shop tap during the hide change nothing.
    record_->windowEvents.backClicked();
    // Both calls are started without waiting for their results, since the test looks at what they
    // do to the board while the first leave is still running.
    Engine::forget(controller()->onLanguageChanged());
    Engine::forget(controller()->onShopClicked());
    record_->windowEvents.settingsClicked();
    // After two backs, a language change, a shop tap and a settings tap the list still holds a
    // single leave, in its fixed order.
    EXPECT_EQ(leaveCalls(), (std::vector<std::string>{"hideElements", "hideCrossword", "clearWord"}));
    EXPECT_TRUE(record_->isLettersLocked);
    // This call belongs to opening the shop, so a count of zero shows that the shop tap was turned
    // away.
    EXPECT_EQ(record_->count("hideElementsButShopControlPanel"), 0);
    EXPECT_EQ(record_->count("showSettingsWindow"), 0);

    // Within the quarter second nothing is saved and the scene stays.
    run(0.2f);
    EXPECT_EQ(host.world().getActiveSceneName(), "Game");
    // An absent key passes as well, because an empty optional differs from "77". Together with the
    // same key checked after the main menu appears, this places the save after the wait.
    EXPECT_NE(savedCommon("coins"), "77");
    // Another back during the wait, at a different moment from the earlier one: it must neither
    // restart the wait nor add a second scene change.
    record_->windowEvents.backClicked();

    ASSERT_TRUE(runUntilActive("MainMenu"));
    settle();
    EXPECT_EQ(savedCommon("experience"), "120");
    EXPECT_EQ(savedCommon("coins"), "77");
    EXPECT_EQ(savedCommon("stars"), "5");
    EXPECT_EQ(savedCommon("isTutorialLevel2Passed"), "true");
    EXPECT_EQ(savedLevelEn("number"), "3");
    EXPECT_EQ(savedLevelEn("pool"), "8");
    // Counted again at the end, so that the back sent during the wait is covered too.
    EXPECT_EQ(leaveCalls().size(), 3u);
    EXPECT_EQ(activations("MainMenu"), 1);
    EXPECT_EQ(activations("Game"), 1);
    finishScenes();
}

// The board of this fixture offers no shop screen. The tap must then end in an error message
// before anything is hidden or locked, or the player would be left with a scene that no longer
// answers.
TEST_F(SceneChanges, ASceneWithoutAShopScreenSaysSoAndStaysPlayable) {
    prepare("en", 3);
    markLessonsPassed();
    start();
    // Capture begins before the tap so that its message is caught.
    TestSupport::LogCapture log;
    record_->calls.clear();
    ASSERT_TRUE(record_->windowEvents.shopClicked);
    record_->windowEvents.shopClicked();
    run(0.5f);
    EXPECT_TRUE(log.contains("no shop screen", Engine::Log::Type::error));
    EXPECT_EQ(record_->count("hideElementsButShopControlPanel"), 0);
    EXPECT_FALSE(controller()->getIsShopOpened());
    EXPECT_FALSE(record_->isLettersLocked);
    // The settings window opens here, whereas the same event during a leave gives a count of zero.
    // That makes it a check that no scene change or shop opening is still pending.
    record_->windowEvents.settingsClicked();
    EXPECT_EQ(record_->count("showSettingsWindow"), 1);
    finishScenes();
}

// The real scenes on the offline player of the fixture.
class RealSceneChanges : public SceneChanges {
protected:
    // Loads the real game scene as if the player came from the main menu. The scenes have to be
    // registered and the origin set before the load. Call prepare first, since the level comes
    // from the model.
    void enterGame() {
        registerGameScenes();
        Game::Utils::SceneUtils::assumeEnteredFrom("MainMenu");
        ASSERT_TRUE(host.world().loadScene("Game"));
        run(1.0f);
        game = findOne<GameController>();
        ASSERT_TRUE(game && game->getIsLevelLoaded());
        // The cast gives null when the controller runs on another kind of board, and the assertion
        // then stops before the pointer is used.
        board = dynamic_cast<Game::SceneControllers::GameSceneBoard*>(game->getBoard());
        ASSERT_TRUE(board);
    }
    static bool isUp(const Game::UI::Anim::Base& element) {
        return element.getAnimVisibilityState() == VisibilityState::shown ||
               element.getAnimVisibilityState() == VisibilityState::showing;
    }
    // A slide/pop element stands where it is shown: popped to full size, or slid in.
    static bool isInSight(Game::UI::Anim::EmergenceAndDisappearance& element) {
        // Popped elements are judged by alpha and scale, since their position says nothing about
        // being visible. The absolute value lets a mirrored element with scale -1 count as full
        // size.
        if (element.getEffect().emergenceAndDisappearanceAnimType ==
            Game::Enums::UI::Anim::EmergenceAndDisappearanceAnimType::scale) {
            return element.getAlpha() > 0.99f && std::abs(element.getScaleX()) > 0.99f;
        }
        // Slid elements are judged by their distance from the shown position. An offset of (0.4,
        // 0) counts as in sight and (0, 300) does not; both axes must be within one unit.
        const Engine::Vector2 offset = element.getGlobalPos() - element.getShownPos();
        return std::abs(offset.x) < 1.0f && std::abs(offset.y) < 1.0f;
    }
    void click(const Engine::Object& object) {
        driver.clickAt(Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(&object)));
    }

    Engine::UI::Driver driver{host};
    std::shared_ptr<GameController> game;
    // Not owned. It belongs to the scene that enterGame loaded, so it has to be fetched again
    // after another load.
    Game::SceneControllers::GameSceneBoard* board = nullptr;
};

// Follows one visit to the shop: tap, opening, a coin change while it is open, closing and a
// second opening. After each stage it checks which elements are in sight and what the controller
// and the shop screen report.
TEST_F(RealSceneChanges, TheShopKeepsTheCoinPanelOnScreenAndClosingBringsTheElementsBack) {
    prepare("en", 3);
    markLessonsPassed();
    model->setCoinsCount(140);
    enterGame();
    auto analytics = std::make_shared<TestSupport::RecordingAmplitudeClient>();
    auto* amplitude = Game::Managers::AmplitudeAnalytics::Manager::getInstance();
    // The recording client is set before init, so "init 7" becomes its first entry. As this
    // happens after the scene was entered, nothing from the scene's start reaches the list.
    amplitude->setClient(analytics);
    amplitude->init(7);
    auto* shop = board->getShopScreen();
    auto* panel = board->getShopControlPanel();
    ASSERT_TRUE(shop && panel);
    EXPECT_FALSE(shop->getIsOpened());
    EXPECT_EQ(shop->getPlaceForStatistics(), Game::UI::Shop::ShopScreen::Place::game);
    EXPECT_EQ(shop->getScreenHiddenEventsCount(), 1u);
    // The gap is a share of the width: 0.03 of 1080 is 32.4.
    EXPECT_FLOAT_EQ(shop->getSpaceBetweenItemsOnWidth(), 0.03f * 1080.0f);
    // The advertisement manager has no provider: no free coins, the panel looks again each second.
    EXPECT_FALSE(panel->getIsExclamationMarkShown());
    EXPECT_TRUE(panel->getIsTimerEnabled());
    EXPECT_FALSE(shop->getIsExclamationMarkEnabled());
    EXPECT_TRUE(isInSight(*board->getLetters()));
    EXPECT_TRUE(isInSight(*board->getWindows().getBackButton()));
    EXPECT_TRUE(isInSight(*panel));

    ASSERT_TRUE(driver.click("Canvas/ShopControlPanel/ButtonShop"));
    run(0.1f);
    // The two flags differ during the opening: the controller already counts the shop as opened
    // while the screen itself does not. The controller's flag is the one that covers the whole
    // time from tap to close.
    EXPECT_TRUE(game->getIsShopOpened());
    EXPECT_FALSE(shop->getIsOpened());
    // A second tap while the shop opens is ignored.
    ASSERT_TRUE(driver.click("Canvas/ShopControlPanel"));
    run(1.0f);
    ASSERT_TRUE(shop->getIsOpened());
    EXPECT_TRUE(game->getIsShopOpened());
    EXPECT_EQ(game->getShopOpeningReason(), GameController::ShopOpeningReason::none);
    EXPECT_TRUE(isInSight(*panel));
    // The letters and buttons of the scene must be gone while the coin panel stays, so the hide
    // may not treat all elements alike.
    EXPECT_FALSE(isInSight(*board->getLetters()));
    EXPECT_FALSE(isInSight(*board->getWindows().getBackButton()));
    EXPECT_FALSE(isInSight(*board->getWindows().getSettingsButton()));
    // The shop screen has a coin panel apart from the scene's, with its button locked, so a tap on
    // it cannot open the shop a second time.
    auto* ownPanel = shop->getParts().uiShopControlPanel;
    ASSERT_TRUE(ownPanel);
    EXPECT_EQ(ownPanel->getCoinsCount(), 140);
    EXPECT_TRUE(ownPanel->getIsButtonLocked());
    EXPECT_TRUE(isInSight(*ownPanel));
    // Coins earned while it is up show on its own panel.
    model->addCoinsCount(50);
    Game::Managers::UpdateData::Manager::getInstance()->call(Game::Managers::UpdateData::UpdateDataType::coins);
    // The 140 coins from the start plus 50 make 190, read after the coins update was called.
    EXPECT_EQ(ownPanel->getCoinsCount(), 190);
    // The scene's back button lies beneath the shop: a tap there reaches nothing of the scene.
    click(*board->getWindows().getBackButton()->object());
    run(0.5f);
    EXPECT_EQ(host.world().getActiveSceneName(), "Game");
    // The scene name alone would still be "Game" during a started leave, so the flag is checked as
    // well.
    EXPECT_FALSE(game->getIsSceneChangeStarted());

    ASSERT_TRUE(driver.click("Canvas/ShopScreen/ButtonBack"));
    run(1.0f);
    EXPECT_FALSE(shop->getIsOpened());
    // Closing also switches the object off, so a closed shop no longer lies over the scene.
    EXPECT_FALSE(shop->object()->isActiveSelf());
    EXPECT_FALSE(game->getIsShopOpened());
    EXPECT_TRUE(isInSight(*board->getLetters()));
    EXPECT_TRUE(isInSight(*board->getWindows().getBackButton()));
    EXPECT_TRUE(isInSight(*panel));
    // One visit gives one event, with zeros because nothing was taken or bought. The list is
    // compared before the shop is opened again.
    EXPECT_EQ(analytics->calls, (std::vector<std::string>{"init 7", "Shop Open scene=Game ad_product_take=0 ad_product_get=0 "
                                                                     "in_app_purchase_press=0 in_app_purchase_get=0"}));
    // And it opens again.
    ASSERT_TRUE(driver.click("Canvas/ShopControlPanel/ButtonShop"));
    run(1.0f);
    EXPECT_TRUE(shop->getIsOpened());
    finishScenes();
}

class RealBackAndReturn : public RealSceneChanges, public ::testing::WithParamInterface<const char*> {};

// Opens a word, leaves by the back button, checks the save file and enters the same level again.
// Running it in both languages covers both level files.
TEST_P(RealBackAndReturn, BackMidLevelSavesAndAReturnRestoresTheLevel) {
    const std::string languageID = GetParam();
    prepare(languageID, 4);
    markLessonsPassed();
    enterGame();
    auto ring = findOne<Game::UI::Game::Letters>();
    ASSERT_TRUE(ring);
    // Held by value, because the word is compared again after the level it came from is gone.
    const LetterString word = game->getLevel().getCrossword().getWords().front().getWord();
    TestSupport::dragWord(driver, *ring, word);
    run(1.5f);
    ASSERT_EQ(game->getOpenedWords(), std::vector<LetterString>{word});
    // Kept from before the leave, to be compared with the file and later with the restored level.
    const int levelExperience = model->getLevelExperienceCount();
    EXPECT_GT(levelExperience, 0);

    ASSERT_TRUE(driver.click("Canvas/ButtonBack"));
    run(0.1f);
    // A quick second tap, 0.1 seconds after the first; the single main menu activation below shows
    // it had no effect.
    ASSERT_TRUE(driver.click("Canvas/ButtonBack"));
    ASSERT_TRUE(runUntilActive("MainMenu"));
    settle();
    EXPECT_EQ(std::count(activated.begin(), activated.end(), "MainMenu"), 1);
    const std::string suffix = languageID == "en" ? "En" : "Ru";
    // Each language has its own level file, and the name is reduced to its last part as in
    // savedLevelEn.
    const auto levelFile = (languageID == "en" ? Game::Managers::Save::FileUtils::getFullLevelEnFileName()
                                               : Game::Managers::Save::FileUtils::getFullLevelRuFileName())
                               .filename()
                               .string();
    EXPECT_EQ(savedLevelValue(levelFile, "number"), "4");
    EXPECT_EQ(savedLevelValue(levelFile, "openedWords"), "0");
    EXPECT_EQ(savedLevelValue(levelFile, "experience"), std::to_string(levelExperience));

    // Back in the game: the word is open again without being played.
    game.reset();
    // The main menu really is the active scene now, so no origin is assumed as in enterGame. The
    // old controller pointer was released first and the new one is looked up after the load.
    ASSERT_TRUE(host.world().loadScene("Game"));
    run(1.0f);
    game = findOne<GameController>();
    ASSERT_TRUE(game && game->getIsLevelLoaded());
    EXPECT_EQ(model->getLevelNumber(), 4);
    EXPECT_EQ(game->getOpenedWords(), std::vector<LetterString>{word});
    auto grid = findOne<Game::UI::Game::Crossword>();
    ASSERT_TRUE(grid);
    // The controller's list and the drawn grid are separate, so the cells of the word are checked
    // too. A null result means the grid does not know the word.
    const auto* cells = grid->getWordCells(word);
    ASSERT_TRUE(cells);
    for (const auto* cell : *cells) EXPECT_EQ(cell->getState(), Game::Enums::Game::CrosswordCellState::opened);
    // Restoring the word must not pay its experience again.
    EXPECT_EQ(model->getLevelExperienceCount(), levelExperience);
    finishScenes();
}

// Each value is both the language to play and, through LanguageName, part of the test's name.
INSTANTIATE_TEST_SUITE_P(Languages, RealBackAndReturn, ::testing::Values("en", "ru"), TestSupport::LanguageName());

} // namespace

/*
 * Drives the shop through the running game and checks what it leaves in the coin model, the saved
 * files, the scripted store and the recorded analytics. A test first calls returningPlayer(),
 * which prepares the saved files and the server's document, then playToTheLevel(), which starts
 * the game on them and fills controller, board and shop. From there the driver taps screen
 * positions, run() lets frames pass so that the effects arrive, and the checks follow. The order
 * matters: the three pointers stay null until playToTheLevel() has got through.
 */
#include "shop/ShopScreen.h"

#include "data/internaldata/Manager.h"
#include "engine/ui/Driver.h"
#include "engine/ui/ScrollRect.h"
#include "puzzle/scenecontrollers/Game.h"
#include "puzzle/scenecontrollers/GameSceneBoard.h"
#include "puzzle/scenecontrollers/GameSceneWordDescriptionDictionary.h"
#include "puzzle/ui/game/crossword/Crossword.h"
#include "puzzle/ui/game/crossword/CrosswordCell.h"
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryButtons.h"
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryWindow.h"
#include "services/advertisement/Manager.h"
#include "services/purchase/Manager.h"
#include "shop/Bundle.h"
#include "shop/ShopControlPanel.h"
#include "shop/WatchAd.h"
#include "support/ScriptedMediationService.h"
#include "support/ScriptedStoreService.h"
#include "support/StartUpScenes.h"
#include "ui/UniversalButton.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using GameController = Game::SceneControllers::Game;
using Properties = TestSupport::RecordingAmplitudeClient::Properties;
using Engine::Vector2;

// The number in the id is not the grant: the purchase below is expected to add 6280 coins.
const std::string pack3120 = "com.korvalin.lumetria.3120gold";
const std::string dictionaryPath =
    std::string("Canvas/") + Game::SceneControllers::GameSceneWordDescriptionDictionary::windowName;

// The whole game from its loading screen, with a scripted store and advertising service, both
// analytics clients recording: a returning English player on level 9 goes from the menu to the
// level and uses the shop by taps on the screen.
class ShopPlayThrough : public TestSupport::StartUpScenes {
protected:
    Game::Managers::InternalData::Manager& model() { return *Game::Managers::InternalData::Manager::getInstance(); }

    // Has to come before playToTheLevel(), which starts the game on this state. The coins go into
    // the server's document and not into Common.txt, so the 250 seen in the level has come through
    // the account.
    void returningPlayer(int coins) {
        auto account = game.addAccount("device-abc");
        // The saved login must name the same device as the account added above and carry that
        // account's supportID, or the two would not describe one player.
        writeSaved("Login.txt", "deploymentType=temporary\ndeploymentUserID=device-abc\nsupportID=" + account.supportID);
        writeSaved("Common.txt", "languageID=en");
        game.changeDocument(account.userID, [coins](nlohmann::json& d) {
            d["levelEn"]["number"] = 9;
            d["coins"] = coins;
            // With no hints in stock, a hint has to be paid in coins, or it leads to the shop when
            // the coins are short.
            d["lightHints"] = 0;
            d["crosswordWordDescsHints"] = 0;
            // The meanings window's lessons were taught on earlier levels.
            d["isTutorialDictionaryPassed"] = true;
            d["isTutorialDictionaryHintPassed"] = true;
            TestSupport::ServerDouble::passMenuLessons(d);
        });
    }
    // Starts the game with the services installed as a platform build would, and plays on to
    // the level through the menu's Play.
    void playToTheLevel() {
        // The scene is started first, then both services are handed to their managers, all before
        // the frames that lead to the menu are run. The function returns void because the ASSERT
        // macros need that, so what it finds goes into fields.
        start("PreStart");
        Game::Managers::Purchase::Manager::getInstance()->setStoreService(store);
        advertising->attach(http.host());
        Game::Managers::Advertisement::Manager::getInstance()->setMediationService(
            advertising, {"scripted-key", TestSupport::scriptedInterstitialUnitID, TestSupport::scriptedRewardedUnitID});
        ASSERT_TRUE(runUntilActive("MainMenu", 1500));
        settle(30);
        ASSERT_TRUE(driver.click("Canvas/buttonPlay"));
        ASSERT_TRUE(runUntilActive("Game"));
        http.host().runFor(1.0f, TestSupport::HttpTestHost::frameTime);
        settle();
        controller = findOne<GameController>();
        ASSERT_TRUE(controller && controller->getIsLevelLoaded());
        // The controller hands out its board as a more general type; the cast gives null for
        // another kind of board, which the next check catches.
        board = dynamic_cast<Game::SceneControllers::GameSceneBoard*>(controller->getBoard());
        ASSERT_TRUE(board && board->getShopScreen());
        shop = board->getShopScreen();
    }
    void run(float seconds) {
        // The cast drops a part of a frame, so the time run can be up to one frame shorter than
        // asked for.
        const int frames = static_cast<int>(seconds / TestSupport::HttpTestHost::frameTime);
        for (int i = 0; i < frames; ++i) {
            // Waiting before the step lets a frame find finished background work, so results do
            // not depend on how fast the threads are.
            TestSupport::waitForBackgroundWork();
            http.step();
        }
    }
    static Vector2 centreOf(const Engine::Object& object) {
        return Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(&object));
    }
    void clickCentre(const Engine::Object& object) { driver.clickAt(centreOf(object)); }
    // The list mixes tile types, so the cast skips those that are not packs. Gives null when no
    // pack has the id; callers check that before using the tile.
    const Game::UI::Shop::Bundle* packTile(const std::string& id) const {
        for (const auto* item : shop->getItems()) {
            const auto* tile = dynamic_cast<const Game::UI::Shop::Bundle*>(item);
            if (tile && tile->getInfo()->getID() == id) return tile;
        }
        return nullptr;
    }
    int openedCellsCount() {
        auto grid = findOne<Game::UI::Game::Crossword>();
        // Crossing words share a cell, and the set counts it once: opened words of four and three
        // letters that cross give 6, not 7.
        std::set<const Game::UI::Game::CrosswordCell*> opened;
        for (const auto& word : controller->getLevel().getCrossword().getWords()) {
            for (const auto* cell : *grid->getWordCells(word.getWord())) {
                if (cell->getState() == Game::Enums::Game::CrosswordCellState::opened) opened.insert(cell);
            }
        }
        return static_cast<int>(opened.size());
    }
    std::vector<std::string> amplitudeCalls(const std::string& name) const {
        std::vector<std::string> found;
        for (const auto& call : amplitude->calls) {
            // With a start position of 0, rfind can match only at the very beginning, so this is a
            // prefix test. The whole line is kept, in recorded order, so that a test can compare
            // its parameters too.
            if (call.rfind(name, 0) == 0) found.push_back(call);
        }
        return found;
    }

    Engine::UI::Driver driver{http.host()};
    // Shared with the purchase manager, so the test can still count the calls made on the very
    // service the game uses.
    std::shared_ptr<TestSupport::ScriptedStoreService> store = std::make_shared<TestSupport::ScriptedStoreService>();
    std::shared_ptr<TestSupport::ScriptedMediationService> advertising = std::make_shared<TestSupport::ScriptedMediationService>();
    std::shared_ptr<GameController> controller;
    Game::SceneControllers::GameSceneBoard* board = nullptr;
    Game::UI::Shop::ShopScreen* shop = nullptr;
};

// The coin panel opens the shop; the 3120 pack is bought, the free coins are watched for, the
// shop is closed, and a light hint paid from those coins opens a letter.
TEST_F(ShopPlayThrough, APackBoughtAndFreeCoinsWatchedInTheShopPayAHintInTheLevel) {
    returningPlayer(250);
    playToTheLevel();
    ASSERT_TRUE(Game::Managers::Purchase::Manager::getInstance()->getIsInitialized());
    ASSERT_EQ(model().getCoinsCount(), 250);
    // The advertisement loads while frames run, so the test has to wait for it before the coin
    // panel can show its mark.
    ASSERT_TRUE(http.runUntil(
        [] {
            return Game::Managers::Advertisement::Manager::getInstance()->getIsShowRewardedReady(
                Game::Managers::Advertisement::RewardedActionID::shop);
        },
        600));
    // A hidden mark is looked at again once a second, so a second and a half is sure to include
    // one look.
    run(1.5f);
    ASSERT_TRUE(board->getShopControlPanel()->getIsExclamationMarkShown());
    // Start-up has recorded calls of its own. Emptying both records here lets the event list below
    // be compared as a whole.
    amplitude->calls.clear();
    firebase->clearEvents();

    ASSERT_TRUE(driver.click("Canvas/ShopControlPanel"));
    run(1.0f);
    ASSERT_TRUE(shop->getIsOpened());
    EXPECT_FALSE(shop->getIsStoreUnavailableShown());
    // Six coin packs and the watch-ad tile.
    ASSERT_EQ(shop->getItems().size(), 7u);
    const auto* pack = packTile(pack3120);
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->getParts().uiButtonBuy->getCaption(), "$19.99");
    clickCentre(*pack->getParts().uiButtonBuy->object());
    run(1.0f);
    // Memory and file are checked apart: 250 + 6280 = 6530 must be in both before the shop is
    // closed.
    EXPECT_EQ(model().getCoinsCount(), 250 + 6280);
    EXPECT_EQ(saved("Common.txt", "coins"), std::to_string(250 + 6280));
    EXPECT_EQ(store->countCalls("confirm " + pack3120), 1u);
    EXPECT_EQ(amplitudeCalls("In app purchase"), std::vector<std::string>{"In app purchase scene=Game value=6280 name=Chest of Coins"});
    EXPECT_EQ(firebase->events(), std::vector<std::string>{"in_app_purchase"});

    // The free coins' tile is below the packs: the list scrolls up to it.
    const Vector2 middle = centreOf(*shop->getParts().uiScrollRect->object());
    driver.dragAt(middle, {middle.x, middle.y + 900.0f}, 12);
    run(0.5f);
    auto* watchAd = shop->getWatchAd();
    ASSERT_TRUE(watchAd && watchAd->getIsEnabled());
    // The button's centre is worked out after the drag, because scrolling has moved the tile.
    clickCentre(*watchAd->getParts().uiButtonShow->object());
    run(1.5f);
    EXPECT_EQ(model().getCoinsCount(), 250 + 6280 + 50);
    EXPECT_EQ(saved("Common.txt", "coins"), std::to_string(250 + 6280 + 50));
    // The free coins have just been used, so their waiting time starts again and the mark goes.
    EXPECT_FALSE(board->getShopControlPanel()->getIsExclamationMarkShown());

    ASSERT_TRUE(driver.click("Canvas/ShopScreen/ButtonBack"));
    run(1.0f);
    ASSERT_FALSE(shop->getIsOpened());
    // This event is sent when the shop closes and sums up the visit, so it can be checked only
    // after the back button.
    EXPECT_EQ(amplitudeCalls("Shop Open"), std::vector<std::string>{"Shop Open scene=Game ad_product_take=1 ad_product_get=1 "
                                                                    "in_app_purchase_press=1 in_app_purchase_get=1"});

    // Counted before the tap, since the level may already have opened cells; the hint must add
    // exactly one.
    const int opened = openedCellsCount();
    ASSERT_TRUE(driver.click("Canvas/lightHintButton"));
    run(2.0f);
    // The hint costs 100, which leaves 6580 - 100 = 6480.
    EXPECT_EQ(model().getCoinsCount(), 250 + 6280 + 50 - 100);
    EXPECT_EQ(openedCellsCount(), opened + 1);
    settle();
    EXPECT_EQ(saved("Common.txt", "coins"), std::to_string(250 + 6280 + 50 - 100));
}

// Without coins: a light hint opens the shop, whose back returns to the level; the meanings
// window opens it over itself, and its back returns to that window.
TEST_F(ShopPlayThrough, TheShopOpenedForAHintOrForMeaningsClosesBackToItsOpener) {
    // No coins and, from returningPlayer(), no hints: neither kind of hint can be paid for, so
    // both requests lead to the shop.
    returningPlayer(0);
    playToTheLevel();
    ASSERT_TRUE(driver.click("Canvas/lightHintButton"));
    run(1.0f);
    ASSERT_TRUE(shop->getIsOpened());
    // The shop and the controller each keep their own opened state, and both must change on
    // opening and on closing.
    EXPECT_TRUE(controller->getIsShopOpened());
    ASSERT_TRUE(driver.click("Canvas/ShopScreen/ButtonBack"));
    run(1.0f);
    EXPECT_FALSE(shop->getIsOpened());
    EXPECT_FALSE(controller->getIsShopOpened());
    EXPECT_TRUE(driver.find("Canvas/lightHintButton")->isActiveInHierarchy());

    // The window is opened through the controller's handler; the taps under test begin inside it.
    controller->onButtonWordDescriptionDictionaryClicked();
    run(1.0f);
    auto* window = controller->getBoard()->getWordDescriptionDictionaryWindow();
    ASSERT_TRUE(window && window->getIsShown());
    ASSERT_TRUE(driver.click(dictionaryPath + "/Content/Buttons/" +
                             Game::UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryButtons::crosswordWordDescsHintButtonName));
    run(1.0f);
    ASSERT_TRUE(shop->getIsOpened());
    ASSERT_TRUE(driver.click("Canvas/ShopScreen/ButtonBack"));
    run(1.0f);
    EXPECT_FALSE(shop->getIsOpened());
    EXPECT_TRUE(window->getIsShown());
    // One event for each of the two visits, both recorded at their closing.
    EXPECT_EQ(amplitudeCalls("Shop Open").size(), 2u);
}

} // namespace

/*
 * Builds the game screen's board on its own, without a running game, and taps its hint buttons
 * through the UI driver to see that a tap lands on the button of that name. The light, zipper and
 * hammer handlers write their name and the cost they are given into one shared list, so a single
 * comparison covers routing, order and price. The button for light by advertising is checked for
 * presence but not tapped.
 */
#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "engine/ui/Driver.h"
#include "puzzle/scenecontrollers/GameSceneBoard.h"
#include "puzzle/ui/game/hints/HintButton.h"
#include "puzzle/ui/game/hints/HintButtonHammer.h"
#include "puzzle/ui/game/hints/HintButtonLightForAdvertising.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::SceneControllers::GameSceneBoard;
using Game::SceneControllers::GameSceneHintButtons;

// The game screen's hint buttons sit on the canvas under the names the level tutorials look
// up, each one its own element that a tap reaches.
TEST(GameSceneHintButtons, TheNamedButtonsAreOnTheGameScreenAndTakeTaps) {
    Engine::Host host;
    Engine::UI::Driver driver(host);
    auto board = GameSceneBoard::build();
    board->initElements();
    board->showElements();
    board->getHintButtons()->setIsInSight(true);
    board->getHintButtons()->showElements();
    driver.step(30);

    auto& buttons = *board->getHintButtons();
    std::vector<std::string> taps;
    buttons.getLight()->setClickedEvent([&](int cost) {
        taps.push_back("light " + std::to_string(cost));
        return true;
    });
    buttons.getZipper()->setClickedEvent([&](int cost) {
        taps.push_back("zipper " + std::to_string(cost));
        return false;
    });
    buttons.getHammer()->setNormalClickEvent([&](int cost) {
        taps.push_back("hammer " + std::to_string(cost));
        return true;
    });
    // One light in stock makes its tap free: the handler is given cost 0, and the count drops from
    // 1 to 0.
    buttons.getLight()->setCount(1);
    buttons.getZipper()->setCost(90);
    buttons.getHammer()->setCost(150);

    for (const char* name : {GameSceneHintButtons::lightHintButtonName, GameSceneHintButtons::hammerHintButtonName,
                             GameSceneHintButtons::zipperHintButtonName,
                             GameSceneHintButtons::lightForAdvertisingHintButtonName}) {
        SCOPED_TRACE(name);
        auto object = driver.find(std::string("Canvas/") + name);
        ASSERT_TRUE(object);
        EXPECT_TRUE(object->isActiveInHierarchy());
    }
    // The expected list follows this order of taps, not the order in which the handlers were set.
    for (const char* name : {GameSceneHintButtons::lightHintButtonName, GameSceneHintButtons::hammerHintButtonName,
                             GameSceneHintButtons::zipperHintButtonName}) {
        ASSERT_TRUE(driver.click(std::string("Canvas/") + name)) << name;
        driver.step();
    }
    EXPECT_EQ(taps, (std::vector<std::string>{"light 0", "hammer 150", "zipper 90"}));
    EXPECT_EQ(buttons.getLight()->getCount(), 0);
    // The hammer's handler answered true, and the accepted click leaves the button in its cancel
    // state.
    EXPECT_TRUE(buttons.getHammer()->getIsCancelState());
    host.shutdown();
}

} // namespace

/*
 * Runs the shop screen inside the loaded game scene and checks how it sorts products, reports its
 * closing and follows the coin count. Time moves only through the host's run calls, so each
 * opening or closing is given its frames before its result is checked. Closing goes through the
 * back button and ends by calling the top handler of a stack whose lowest entry is the scene's
 * own. The coin panel is refreshed by the update manager's announcements while the screen is up.
 */
#include "services/shop/ShopScreen.h"

#include "data/updatedata/Manager.h"
#include "puzzle/scenecontrollers/GameSceneBoard.h"
#include "services/shop/ShopControlPanel.h"
#include "support/GameSceneFixture.h"

#include "engine/ui/Driver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace TestSupport::GameSceneTypes;
namespace Shop = Game::Types::Shop;

// The shop screen of the real game scene.
class ShopScreenTest : public TestSupport::GameSceneFixture {
protected:
    // The screen exists only once the scene is loaded and settled, so it is looked up last. A
    // failed ASSERT here makes GoogleTest skip the test's body, which therefore may use both
    // pointers unchecked.
    void SetUp() override {
        prepare("en", 3);
        markLessonsPassed();
        registerGameScenes();
        Game::Utils::SceneUtils::assumeEnteredFrom("MainMenu");
        ASSERT_TRUE(host.world().loadScene("Game"));
        runSettledFor(1.0f);
        auto game = findOne<GameController>();
        ASSERT_TRUE(game);
        controller = game;
        auto* board = dynamic_cast<Game::SceneControllers::GameSceneBoard*>(game->getBoard());
        ASSERT_TRUE(board && board->getShopScreen());
        shop = board->getShopScreen();
    }
    void TearDown() override { finishScenes(); }
    void openAndClose() {
        // One second of frames after each step lets the opening or closing finish; the opened flag
        // is checked after that.
        shop->show(false);
        host.runFor(1.0f, frameTime);
        ASSERT_TRUE(shop->getIsOpened());
        ASSERT_TRUE(driver.click("Canvas/ShopScreen/ButtonBack"));
        host.runFor(1.0f, frameTime);
        ASSERT_FALSE(shop->getIsOpened());
    }
    // The id serves as the name too, as the sorting tests look at nothing but id and priority.
    static Shop::Bundle bundle(const std::string& id, int priority) {
        return Shop::Bundle(id, id, "", priority, Game::Types::Decimal(1), {});
    }
    static Shop::Pass pass(const std::string& id, int priority) { return Shop::Pass(id, id, "", priority, 1, {}); }
    template <typename T>
    static std::vector<std::string> ids(const std::vector<T>& products) {
        std::vector<std::string> result;
        for (const auto& product : products) result.push_back(product.getID());
        return result;
    }

    std::shared_ptr<GameController> controller;
    // Not owned: the board of the loaded scene hands it out, so it must not be used once the scene
    // is gone.
    Game::UI::Shop::ShopScreen* shop = nullptr;
    Engine::UI::Driver driver{host};
};

TEST_F(ShopScreenTest, SortsEachListByPriorityKeepingTheOrderOfEqualOnes) {
    auto products = std::make_shared<const Shop::Products>(
        std::vector<Shop::Pass>{pass("p1", 1), pass("p2", 5)},
        std::vector<Shop::Bundle>{bundle("b1", 2), bundle("b2", 9), bundle("b3", 2), bundle("b4", 9), bundle("b5", 0)});
    shop->setProducts(products);
    EXPECT_EQ(ids(shop->getPasses()), (std::vector<std::string>{"p2", "p1"}));
    // Higher priorities come first and equal ones keep their order: of 2, 9, 2, 9, 0 the nines b2
    // and b4 lead, then the twos b1 and b3, then b5. A sort that is not stable could swap the
    // equal ones.
    EXPECT_EQ(ids(shop->getBundles()), (std::vector<std::string>{"b2", "b4", "b1", "b3", "b5"}));
    // The catalogue itself is not touched.
    EXPECT_EQ(ids(products->getBundles()), (std::vector<std::string>{"b1", "b2", "b3", "b4", "b5"}));
    // A null catalogue empties both lists, so no products of the previous one stay behind.
    shop->setProducts(nullptr);
    EXPECT_TRUE(shop->getPasses().empty());
    EXPECT_TRUE(shop->getBundles().empty());
}

TEST_F(ShopScreenTest, ReportsItsClosingToTheTopHandlerOnlyAndKeepsIt) {
    std::vector<std::string> reports;
    int hideStarts = 0;
    shop->setScreenHideEvent([&] { ++hideStarts; });
    shop->pushScreenHiddenEvent([&] { reports.push_back("window"); });
    // The two are the scene's own handler and the one just pushed.
    ASSERT_EQ(shop->getScreenHiddenEventsCount(), 2u);
    openAndClose();
    openAndClose();
    // Two closings give two reports, so a handler is not removed by being called; it stays until
    // it is popped.
    EXPECT_EQ(reports, (std::vector<std::string>{"window", "window"}));
    EXPECT_EQ(hideStarts, 2);
    shop->popScreenHiddenEvent();
    EXPECT_EQ(shop->getScreenHiddenEventsCount(), 1u);
    // The scene's own handler is on top again: the scene's opening ends when the shop closes.
    Engine::forget(controller->onShopClicked());
    host.runFor(0.5f, frameTime);
    ASSERT_TRUE(controller->getIsShopOpened());
    ASSERT_TRUE(driver.click("Canvas/ShopScreen/ButtonBack"));
    host.runFor(1.0f, frameTime);
    EXPECT_FALSE(controller->getIsShopOpened());
    // Still 2 after a third closing, since the popped handler is no longer called.
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(ShopScreenTest, ASecondBackDuringTheCloseChangesNothingAndTheCoinsFollowWhileItIsUp) {
    shop->show(false);
    host.runFor(1.0f, frameTime);
    auto* ownPanel = shop->getParts().uiShopControlPanel;
    model->setCoinsCount(321);
    // The announcement carries a type and no number, so the model has to hold the new count before
    // it is sent.
    Game::Managers::UpdateData::Manager::getInstance()->call(Game::Managers::UpdateData::UpdateDataType::coins);
    EXPECT_EQ(ownPanel->getCoinsCount(), 321);
    int reports = 0;
    shop->pushScreenHiddenEvent([&] { ++reports; });
    shop->onButtonBackClicked();
    host.runFor(0.1f, frameTime);
    // Comes 0.1 seconds into the close, while it is still running. Taken as a new close it would
    // make a second report.
    shop->onButtonBackClicked();
    host.runFor(1.0f, frameTime);
    EXPECT_EQ(reports, 1);
    // Closed, it no longer listens.
    model->setCoinsCount(5);
    Game::Managers::UpdateData::Manager::getInstance()->call(Game::Managers::UpdateData::UpdateDataType::coins);
    // The model says 5 by now, but the closed screen's panel keeps the 321 it last heard.
    EXPECT_EQ(ownPanel->getCoinsCount(), 321);
}

} // namespace

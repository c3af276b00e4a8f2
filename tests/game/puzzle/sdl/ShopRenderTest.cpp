#include "puzzle/scenecontrollers/Game.h"
#include "puzzle/scenecontrollers/GameSceneBoard.h"
#include "services/shop/ShopControlPanel.h"
#include "services/shop/ShopScreen.h"
#include "ui/UniversalButton.h"
#include "support/GameRenderScene.h"

#include <gtest/gtest.h>


namespace Game = Korvalin::Lumetria::Game;
using Engine::Color;
using Engine::Vector2;

namespace {

// Level 1 of a new English player in the "Game" scene drawn headless by the software
// renderer, with the shop opened by the coin panel's shop button.
class ShopRenderTest : public TestSupport::GameRenderScene {
protected:
    // Level 1's lesson would hold the input; it was taught already.
    ShopRenderTest() : GameRenderScene({.lessonsPassed = true}) {}
};

} // namespace

TEST_F(ShopRenderTest, TheOpenShopCoversTheSceneAndShowsItsCaptionPanelAndBackButton) {
    auto game = findOne<Game::SceneControllers::Game>();
    ASSERT_TRUE(game);
    auto* board = dynamic_cast<Game::SceneControllers::GameSceneBoard*>(game->getBoard());
    ASSERT_TRUE(board && board->getShopScreen());
    auto* shop = board->getShopScreen();
    const auto& parts = shop->getParts();
    ASSERT_TRUE(parts.uiContent && parts.uiButtonBack && parts.uiShopControlPanel && parts.uiTextCaption);

    // Before: the grid's place shows the scene.
    EXPECT_TRUE(draw());
    const Color sceneAtContent = at(*parts.uiContent->object());
    Engine::UI::Driver driver(*host);
    ASSERT_TRUE(driver.click("Canvas/ShopControlPanel/ButtonShop"));
    run(1.0f);
    ASSERT_TRUE(shop->getIsOpened());
    EXPECT_TRUE(draw("game-shop-open.png"));

    const Color content = at(*parts.uiContent->object());
    const Color screen = platform->getPixel(5, height / 2);
    // The shop's own coin panel stands in the top-right corner, where the scene's one is.
    const Vector2 panelCentre = Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(parts.uiShopControlPanel->object()));
    EXPECT_GT(panelCentre.x, width * 0.7f);
    EXPECT_LT(panelCentre.x, static_cast<float>(width));
    EXPECT_GT(panelCentre.y, height * 0.9f);
    const Color panel = at(*parts.uiShopControlPanel->object());
    const Color back = at(*parts.uiButtonBack->object());
    EXPECT_TRUE(differs(content, sceneAtContent)) << content.r << " " << content.g << " " << content.b;
    EXPECT_TRUE(differs(content, screen));
    EXPECT_TRUE(differs(panel, screen));
    EXPECT_TRUE(differs(back, screen));
    // The screen's own colour over the whole layer, edge to edge.
    EXPECT_FALSE(differs(screen, platform->getPixel(width - 5, 200)));
    EXPECT_NEAR(screen.b, 0.24f, 0.03f);
}

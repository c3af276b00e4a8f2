#include "puzzle/scenecontrollers/Game.h"
#include "puzzle/scenecontrollers/GameSceneBoard.h"
#include "services/purchase/Manager.h"
#include "shop/Bundle.h"
#include "shop/ShopControlPanel.h"
#include "shop/WatchAd.h"
#include "support/ScriptedStoreService.h"
#include "shop/ShopScreen.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "support/AsyncWait.h"
#include "ui/Style.h"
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

TEST_F(ShopRenderTest, TheOpenShopCoversTheSceneWithItsCaptionPanelBackButtonAndTheNoteThatNoStoreServesIt) {
    auto game = findOne<Game::SceneControllers::Game>();
    ASSERT_TRUE(game);
    auto* board = dynamic_cast<Game::SceneControllers::GameSceneBoard*>(game->getBoard());
    ASSERT_TRUE(board && board->getShopScreen());
    auto* shop = board->getShopScreen();
    const auto& parts = shop->getParts();
    ASSERT_TRUE(parts.uiContent && parts.uiButtonBack && parts.uiShopControlPanel && parts.uiTextCaption);

    // Before: the grid's place shows the scene.
    EXPECT_TRUE(draw());
    Engine::UI::Driver driver(*host);
    ASSERT_TRUE(driver.click("Canvas/ShopControlPanel/ButtonShop"));
    run(1.0f);
    ASSERT_TRUE(shop->getIsOpened());
    EXPECT_TRUE(draw("game-shop-open.png"));

    const Color screen = platform->getPixel(5, height / 2);
    // The shop's own coin panel stands in the top-right corner, where the scene's one is.
    const Vector2 panelCentre = Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(parts.uiShopControlPanel->object()));
    EXPECT_GT(panelCentre.x, width * 0.7f);
    EXPECT_LT(panelCentre.x, static_cast<float>(width));
    EXPECT_GT(panelCentre.y, height * 0.9f);
    const Color panel = at(*parts.uiShopControlPanel->object());
    const Color back = at(*parts.uiButtonBack->object());
    EXPECT_TRUE(differs(panel, screen));
    EXPECT_TRUE(differs(back, screen));
    // No store serves the game: the note under the caption says so, in light letters.
    ASSERT_TRUE(shop->getIsStoreUnavailableShown());
    const auto* note = Engine::UI::RectTransform::of(parts.uiTextStoreUnavailable->object());
    const Engine::UI::Rect noteBox = note->getRect();
    int lit = 0;
    for (float x = noteBox.x; x < noteBox.x + noteBox.width; x += 2.0f) {
        if (brightness(at(*parts.uiTextStoreUnavailable, {x, noteBox.y + noteBox.height * 0.5f})) > 2.4f) ++lit;
    }
    EXPECT_GT(lit, 10);
    // The free coins' tile alone, in the middle, its light plate over the scene.
    ASSERT_EQ(shop->getItems().size(), 1u);
    const auto* tile = shop->getItems()[0];
    EXPECT_NEAR(centreOf(*tile->object()).x, width / 2.0f, 1.0f);
    const Engine::UI::Rect tileBox = Engine::UI::RectTransform::of(tile->object())->getRect();
    const Color plate = at(*tile, {tileBox.x + 12.0f, tileBox.y + tileBox.height * 0.5f});
    EXPECT_NEAR(plate.r, Game::UI::Style::plate.r, 0.06f);
    EXPECT_NEAR(plate.b, Game::UI::Style::plate.b, 0.06f);
    // The screen's own colour over the whole layer, edge to edge.
    EXPECT_FALSE(differs(screen, platform->getPixel(width - 5, 200)));
    EXPECT_NEAR(screen.r, Game::UI::Style::background.r, 0.03f);
    EXPECT_NEAR(screen.b, Game::UI::Style::background.b, 0.03f);
}

namespace {

// The same scene with the store started before it: the shop lists the six packs.
class ShopWithPacksRenderTest : public TestSupport::GameRenderScene {
protected:
    ShopWithPacksRenderTest() : GameRenderScene({.lessonsPassed = true}) {}
    void prepareModel(Model&) override {
        purchases = std::make_unique<Game::Managers::Purchase::Manager>();
        store = TestSupport::installScriptedStore(*purchases);
        purchases->init();
        for (int i = 0; i < 5; ++i) TestSupport::drainCompletions();
    }

    std::unique_ptr<Game::Managers::Purchase::Manager> purchases;
    std::shared_ptr<TestSupport::ScriptedStoreService> store;
};

} // namespace

TEST_F(ShopWithPacksRenderTest, TheShopShowsSixPacksOnPlatesWithTheirPricesAndTheWatchAdTileBelow) {
    ASSERT_TRUE(purchases->getIsInitialized());
    auto game = findOne<Game::SceneControllers::Game>();
    ASSERT_TRUE(game);
    auto* shop = dynamic_cast<Game::SceneControllers::GameSceneBoard*>(game->getBoard())->getShopScreen();
    Engine::UI::Driver driver(*host);
    ASSERT_TRUE(driver.click("Canvas/ShopControlPanel/ButtonShop"));
    run(1.0f);
    ASSERT_TRUE(shop->getIsOpened());
    EXPECT_FALSE(shop->getIsStoreUnavailableShown());
    EXPECT_TRUE(draw("game-shop-packs.png"));
    ASSERT_EQ(shop->getItems().size(), 7u);
    for (std::size_t i = 0; i < 6; ++i) {
        const auto* pack = dynamic_cast<const Game::UI::Shop::Bundle*>(shop->getItems()[i]);
        ASSERT_TRUE(pack);
        const auto* rect = Engine::UI::RectTransform::of(pack->object());
        const Engine::UI::Rect box = rect->getRect();
        // The light plate at the tile's left edge, the green button, the pack's picture.
        const Color plate = at(*pack, {box.x + 12.0f, box.y + box.height * 0.5f});
        EXPECT_NEAR(plate.r, Game::UI::Style::plate.r, 0.06f) << i;
        EXPECT_NEAR(plate.b, Game::UI::Style::plate.b, 0.06f) << i;
        const auto* buy = pack->getParts().uiButtonBuy;
        const Engine::UI::Rect buyBox = Engine::UI::RectTransform::of(buy->object())->getRect();
        const Color button = at(*buy, {buyBox.x + 30.0f, buyBox.y + buyBox.height * 0.5f});
        EXPECT_NEAR(button.g, Game::UI::Style::button.g, 0.08f) << i;
        EXPECT_LT(button.r, 0.3f) << i;
        EXPECT_EQ(buy->getCaption(), store->priceText(store->packs()[i].cents));
        const Color picture = at(*pack->getParts().uiImageIcon->object());
        EXPECT_TRUE(differs(picture, plate)) << i;
    }
    // Scrolled down, the watch-ad tile's play button shows on its green face.
    const Vector2 middle = centreOf(*shop->getParts().uiScrollRect->object());
    driver.dragAt(middle, {middle.x, middle.y + 900.0f}, 12);
    run(0.5f);
    EXPECT_TRUE(draw("game-shop-packs-bottom.png"));
    const auto* watchAd = shop->getWatchAd();
    ASSERT_TRUE(watchAd);
    const Vector2 watchAdCentre = centreOf(*watchAd->object());
    EXPECT_GT(watchAdCentre.y, 0.0f);
    EXPECT_LT(watchAdCentre.y, static_cast<float>(height));
    const Color plate = at(*watchAd, {-172.0f, 0.0f});
    EXPECT_NEAR(plate.r, Game::UI::Style::plate.r, 0.06f);
}

#include "puzzle/scenecontrollers/Game.h"
#include "puzzle/ui/game/hiddenwords/AdditionalWordsButton.h"
#include "puzzle/ui/game/hiddenwords/AdditionalWordsIntermediateChest.h"
#include "puzzle/ui/game/hiddenwords/AdditionalWordsMainChest.h"
#include "puzzle/ui/game/hiddenwords/AdditionalWordsProgressBar.h"
#include "puzzle/ui/game/hiddenwords/AdditionalWordsWindow.h"
#include "support/GameRenderScene.h"

#include <gtest/gtest.h>


namespace Game = Korvalin::Lumetria::Game;
using Engine::Color;
using Engine::Vector2;

namespace {

// Level 24 of an English player in the "Game" scene, drawn headless by the software renderer,
// with one of its five hidden words found before: the "+" button opens the window over the
// dimmed scene, its bar at 1 of 5 with the chest at 3 still on it.
class AdditionalWordsWindowRenderTest : public TestSupport::GameRenderScene {
protected:
    AdditionalWordsWindowRenderTest() : GameRenderScene({.levelNumber = 24}) {}
    void prepareModel(Model& player) override {
        player.setMaxLevelNumber(24);
        player.setOpenedAdditionalWords("0");
    }
};

} // namespace

TEST_F(AdditionalWordsWindowRenderTest, TheOpenWindowShowsItsBarChestsAndWordsOverTheDimmedScene) {
    auto button = findOne<Game::UI::Game::AdditionalWordsButton>();
    auto window = findOne<Game::UI::Game::AdditionalWordsWindow>();
    ASSERT_TRUE(button && window);
    ASSERT_EQ(window->getUIWords().size(), 1u);
    platform->requestDraw();
    host->step(frameTime);
    const Color topBefore = at({540.0f, 1700.0f});

    Engine::UI::Driver driver(*host);
    driver.clickAt(centreOf(*button->object()));
    run(1.5f);
    ASSERT_EQ(window->getAnimVisibilityState(), Game::Enums::UI::Anim::VisibilityState::shown);
    auto& bar = *window->getProgressBar();
    EXPECT_EQ(bar.getCurrentProgress(), 1);
    auto chests = host->world().findObjectsOfType<Game::UI::Game::AdditionalWordsIntermediateChest>();
    ASSERT_EQ(chests.size(), 1u);

    ASSERT_TRUE(draw("game-additional-words-window.png"));

    // Above the window the scene is dimmed.
    const Color topAfter = at({540.0f, 1700.0f});
    EXPECT_LT(brightness(topAfter), brightness(topBefore) * 0.7f);
    // The window's frame, between its list and its bar, is light.
    const Engine::Object& windowObject = *window->object();
    const Color frame = at(centreOf(windowObject) + Vector2{-380.0f, 120.0f});
    EXPECT_GT(brightness(frame), 2.4f) << frame.r << " " << frame.g << " " << frame.b;
    // The fill at a fifth of the bar is gold, the rest of the bar dark.
    auto fill = bar.object()->findChild("Fill");
    ASSERT_TRUE(fill);
    auto* fillRect = Engine::UI::RectTransform::of(fill);
    const auto fillBox = fillRect->getWorldCorners();
    const Color gold = at({fillBox[0].x + 10.0f, (fillBox[0].y + fillBox[2].y) * 0.5f});
    const Color empty = at({fillBox[2].x + 120.0f, (fillBox[0].y + fillBox[2].y) * 0.5f});
    EXPECT_GT(gold.r, 0.8f);
    EXPECT_TRUE(differs(gold, empty));
    // The chest at 3 of 5 and the main chest at the end are drawn over the bar.
    const Vector2 chestAt{chests.front()->getRectTransform().getPosition().x, chests.front()->getRectTransform().getPosition().y};
    EXPECT_NEAR(chestAt.x, fillBox[0].x + (centreOf(*bar.object()).x - fillBox[0].x) * 2.0f * 0.5f, 2.0f);
    EXPECT_GT(chestAt.y, fillBox[2].y);
    EXPECT_TRUE(differs(at(chestAt + Vector2{0.0f, -6.0f}), frame));
    auto* mainChest = bar.getUIMainChest();
    EXPECT_TRUE(differs(at(centreOf(*mainChest->object()) + Vector2{-20.0f, -8.0f}), frame));
}

#include "puzzle/scenecontrollers/Game.h"
#include "puzzle/ui/game/crossword/Crossword.h"
#include "puzzle/ui/game/crossword/CrosswordCell.h"
#include "puzzle/ui/game/ring/Letter.h"
#include "puzzle/ui/game/ring/Letters.h"
#include "puzzle/ui/game/hiddenwords/AcquisitionAdditionalWordsButtons.h"
#include "puzzle/ui/game/hiddenwords/AcquisitionAdditionalWordsNotFoundWordsHiddenWord.h"
#include "puzzle/ui/game/hiddenwords/AcquisitionAdditionalWordsNotFoundWordsTable.h"
#include "puzzle/ui/game/hiddenwords/AcquisitionAdditionalWordsWindow.h"
#include "ui/UniversalButton.h"
#include "ui/universalwindow/UniversalWindow.h"
#include "support/GameRenderScene.h"

#include <gtest/gtest.h>


namespace Game = Korvalin::Lumetria::Game;
using Engine::Color;
using Engine::Vector2;

namespace {

// Level 1 of a new English player in the "Game" scene drawn headless by the software
// renderer: both crossword words dragged on the ring with the hidden word left unfound, so
// the end-of-level offer stands on the screen when the picture is taken.
class AcquisitionRenderTest : public TestSupport::GameRenderScene {};

} // namespace

TEST_F(AcquisitionRenderTest, TheOfferStandsOverTheWonLevelWithItsCirclesAndBuyButton) {
    auto ring = findOne<Game::UI::Game::Letters>();
    auto window = findOne<Game::UI::Game::AcquisitionAdditionalWordsWindow>();
    ASSERT_TRUE(ring && window);
    const Color background = platform->getPixel(5, height / 2);
    for (const char* word : {"tea", "ate"}) {
        dragOnRing(*ring, word);
        run(1.0f);
    }
    // The victory's saves go first; then the offer shows and settles.
    ASSERT_TRUE(host->runUntil(
        [&] {
            Engine::ResourceDatabase::waitForPendingLoads();
            Engine::Worker::io().waitIdle();
            return window->getIsTimerEnabled();
        },
        frameTime, 600));
    run(1.5f);
    const auto* table = window->getParts().uiNotFoundWordsTable;
    ASSERT_EQ(table->getUIHiddenWords().size(), 1u);

    ASSERT_TRUE(draw("game-acquisition-offer.png"));

    // The buy button's face is its green, the frame is lighter than the scene behind it, and
    // the unfound word's first circle shows its orange ring (left edge of the circle, mid-height).
    const auto& buy = *window->getParts().uiButtons->getParts().uiButtonBuyOnCenter;
    const Color buyColor = at(buy, {-150.0f, 0.0f});
    EXPECT_GT(buyColor.g, buyColor.r + 0.2f) << buyColor.r << " " << buyColor.g << " " << buyColor.b;
    EXPECT_GT(buyColor.g, buyColor.b + 0.2f);
    const Color frameColor = at(window->getWindow(), {0.0f, 0.0f});
    EXPECT_TRUE(differs(frameColor, background));
    const auto& circle = *table->getUIHiddenWords().front()->getUILetters().front();
    const float side = circle.getSizeDelta().x;
    const Engine::Vector3 ringPoint = circle.localToWorld({side * (0.5f - 0.42f), side * 0.5f, 0.0f});
    const Color ringColor = at(Vector2{ringPoint.x, ringPoint.y});
    EXPECT_GT(ringColor.r, ringColor.b + 0.3f) << ringColor.r << " " << ringColor.g << " " << ringColor.b;
    // Its middle is empty: the table's own colour shows through.
    const Engine::Vector3 middle = circle.localToWorld({side * 0.5f, side * 0.5f, 0.0f});
    const Color middleColor = at(Vector2{middle.x, middle.y});
    EXPECT_TRUE(differs(middleColor, ringColor));
}

#include "puzzle/scenecontrollers/Game.h"
#include "puzzle/ui/game/crossword/Crossword.h"
#include "puzzle/ui/game/crossword/CrosswordCell.h"
#include "puzzle/ui/game/ring/Letter.h"
#include "puzzle/ui/game/ring/Letters.h"
#include "support/GameRenderScene.h"

#include <gtest/gtest.h>


namespace Game = Korvalin::Lumetria::Game;
using Engine::Color;
using Engine::Vector2;

namespace {

// Level 1 of a new English player in the "Game" scene drawn headless by the software
// renderer: "tea" dragged on the ring, then the picture taken.
class GameSceneRenderTest : public TestSupport::GameRenderScene {};

} // namespace

TEST_F(GameSceneRenderTest, TheFirstWordDraggedShowsOpenInTheGrid) {
    auto ring = findOne<Game::UI::Game::Letters>();
    auto grid = findOne<Game::UI::Game::Crossword>();
    ASSERT_TRUE(ring && grid);
    dragOnRing(*ring, "tea");
    run(1.0f);

    // "tea" from (0, 0) to the right; "ate" goes up to the shared "e" from (1, 2).
    auto* opened = grid->getCell({0, 0});
    auto* closed = grid->getCell({1, 2});
    ASSERT_TRUE(opened && closed);
    EXPECT_EQ(opened->getState(), Game::Enums::Game::CrosswordCellState::opened);
    EXPECT_EQ(closed->getState(), Game::Enums::Game::CrosswordCellState::closed);

    ASSERT_TRUE(draw("game-first-word.png"));

    // Near a corner, clear of the letter: the opened square has its opened colour, the
    // closed one keeps its own, and both differ from the screen's background.
    const Vector2 cellSize = grid->getCellSize();
    const Vector2 corner{-cellSize.x * 0.4f, cellSize.y * 0.4f};
    Color openedColor = at(*opened, corner);
    Color closedColor = at(*closed, corner);
    Color background = platform->getPixel(5, height / 2);
    EXPECT_TRUE(differs(openedColor, closedColor)) << openedColor.r << " " << openedColor.g << " " << openedColor.b;
    EXPECT_TRUE(differs(openedColor, background));
    EXPECT_TRUE(differs(closedColor, background));
    // The other cell of the word is open too.
    EXPECT_FALSE(differs(at(*grid->getCell({2, 0}), corner), openedColor));
}

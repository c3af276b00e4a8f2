#include "puzzle/ui/game/hints/HintZipperAnim.h"
#include "support/GameRenderScene.h"

#include <gtest/gtest.h>

#include <vector>

namespace Game = Korvalin::Lumetria::Game;
using Engine::Color;
using Engine::Vector2;

namespace {

// Level 9 of an English player with a zipper in stock (past the lessons, which hide the hint
// buttons on the first levels), drawn headless by the software renderer while the zipper's
// fliers are on their way.
class HintZipperRenderTest : public TestSupport::GameRenderScene {
protected:
    HintZipperRenderTest() : GameRenderScene({.levelNumber = 9}) {}
    void prepareModel(Model& player) override {
        player.setMaxLevelNumber(9);
        player.setHintZipperCount(1);
    }
};

} // namespace

TEST_F(HintZipperRenderTest, TheZippersFliersAreDrawnOnTheirWayToTheirCells) {
    Engine::UI::Driver driver(*host);
    ASSERT_TRUE(driver.click("Canvas/zipperHintButton"));
    // Part of the way: each flier is off its edge and short of its cell.
    run(0.3f);
    auto fliers = host->world().findObjectsOfType<Game::UI::Game::HintZipperAnim>();
    ASSERT_EQ(fliers.size(), 3u);
    std::vector<Vector2> places;
    for (const auto& flier : fliers) {
        ASSERT_TRUE(flier->getIsFlying());
        const Engine::Vector3 position = Engine::UI::RectTransform::of(flier->object())->getPosition();
        places.push_back({position.x, position.y});
    }
    ASSERT_TRUE(draw("game-zipper-in-flight.png"));
    std::vector<Color> drawn;
    for (Vector2 place : places) drawn.push_back(at(place));

    // The same points once the fliers have landed and gone show the scene beneath them.
    run(2.0f);
    EXPECT_TRUE(host->world().findObjectsOfType<Game::UI::Game::HintZipperAnim>().empty());
    ASSERT_TRUE(draw());
    for (std::size_t i = 0; i < places.size(); ++i) {
        SCOPED_TRACE(i);
        const Color flier = drawn[i];
        EXPECT_TRUE(differs(flier, at(places[i]))) << flier.r << " " << flier.g << " " << flier.b;
        // The flier's blue body or its pale bolt.
        EXPECT_GT(flier.b, 0.6f);
    }
}

/*
 * Checks where the game board's elements stand by comparing the world corners of their rectangles,
 * without reading pixels from a picture. boundsOf() turns an element into an upright box and
 * child() finds a named part of it; the tests compare those boxes with each other. One fixture
 * sets up a level of eight letters for the word, ring and stars bar, the other a lesson whose
 * window must fit its text.
 */
#include "engine/text/TextLayout.h"
#include "engine/ui/Driver.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/scenecontrollers/Game.h"
#include "puzzle/ui/game/ring/Letter.h"
#include "puzzle/ui/game/ring/Letters.h"
#include "puzzle/ui/game/starsbar/StarsProgressBar.h"
#include "puzzle/ui/game/wordarea/WordLetter.h"
#include "puzzle/ui/tutorial/Window.h"
#include "support/GameRenderScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Game = Korvalin::Lumetria::Game;
using Engine::Vector2;

namespace {

// Starts inside out, so the first corner replaces all four values; an untouched Bounds has left
// greater than right.
struct Bounds {
    float left = 1e9f;
    float bottom = 1e9f;
    float right = -1e9f;
    float top = -1e9f;
};

// Gives the smallest upright box around the four corners, so a rotated element yields a box larger
// than itself. The object must have a RectTransform, as the result is used unchecked.
Bounds boundsOf(const Engine::Object& object) {
    Bounds b;
    for (const auto& corner : Engine::UI::RectTransform::of(&object)->getWorldCorners()) {
        b.left = std::min(b.left, corner.x);
        b.right = std::max(b.right, corner.x);
        b.bottom = std::min(b.bottom, corner.y);
        b.top = std::max(b.top, corner.y);
    }
    return b;
}

// Looks at direct children only and returns the first match, or null if there is none. The pointer
// does not own the object, so it must not outlive the parent's hold on it.
const Engine::Object* child(const Engine::Object& object, const std::string& name) {
    for (const auto& c : object.getChildren()) {
        if (c->getName() == name) return c.get();
    }
    return nullptr;
}

// The ring's plate sprite: its light face reaches 330 and its rim 340 of its 720 pixels' half.
constexpr float plateFaceShare = 330.0f / 360.0f;
// Both shares are multiplied by half the plate's width on screen: for a plate 540 wide the half is
// 270, the face ends at 247.5 and the rim at 255 from the centre.
constexpr float plateRimShare = 340.0f / 360.0f;

// An English level of eight letters, every letter dragged into one long word.
class GameBoardLayoutTest : public TestSupport::GameRenderScene {
protected:
    // The values are positional and follow the order of Start's members, so a change to that
    // struct must be carried over here.
    GameBoardLayoutTest() : GameRenderScene(Start{"en", "en-US", 8, 802, true, 1.0f}) {}
};

} // namespace

TEST_F(GameBoardLayoutTest, ALongWordStandsBetweenTheGridAndTheRingWhoseCirclesStayInsideItsPlate) {
    auto ring = findOne<Game::UI::Game::Letters>();
    ASSERT_TRUE(ring);
    const auto& letters = ring->getAllUILetters();
    ASSERT_EQ(letters.size(), 8u);
    Engine::UI::Driver driver(*host);
    // Pressed and moved but never released, so the word is still being composed, with all its
    // letters standing, when the boxes are measured.
    driver.press(centreOf(*letters.front()->object()));
    for (std::size_t i = 1; i < letters.size(); ++i) driver.move(centreOf(*letters[i]->object()));
    run(0.5f);

    const Bounds plate = boundsOf(*child(*ring->object(), "Plate"));
    const Vector2 centre{(plate.left + plate.right) / 2.0f, (plate.bottom + plate.top) / 2.0f};
    const float half = (plate.right - plate.left) / 2.0f;
    // Selected or not, every circle lies on the plate's face, inside its rim.
    for (const auto* letter : letters) {
        // The farthest point of a circle is its centre's distance plus its radius. On a plate with
        // a half of 360 the face ends at 330, so a circle of radius 60 may have its centre at most
        // 270 away.
        const Bounds circle = boundsOf(*letter->object());
        const float dx = (circle.left + circle.right) / 2.0f - centre.x;
        const float dy = (circle.bottom + circle.top) / 2.0f - centre.y;
        EXPECT_LE(std::sqrt(dx * dx + dy * dy) + (circle.right - circle.left) / 2.0f, half * plateFaceShare) << letter->getLetter();
    }
    // The composed word's eight letters stand above the ring's rim and below the grid.
    const auto word = host->world().findObjectsOfType<Game::UI::Game::WordLetter>();
    ASSERT_EQ(word.size(), 8u);
    const Bounds grid = boundsOf(*Engine::UI::Driver(*host).find("Canvas/Crossword"));
    for (const auto& letter : word) {
        const Bounds box = boundsOf(*letter->object());
        // The letters' height is taken as three quarters of the font size, centred in the box,
        // since the box may be taller than what is drawn: size 100 counts as 75, 37.5 each way
        // from the middle.
        const float glyphs = letter->getUIText()->getFontSize() * 0.75f;
        const float middle = (box.bottom + box.top) / 2.0f;
        // The plate is round, so its rim is highest straight above the centre, and clearing that
        // height clears it for every letter.
        EXPECT_GT(middle - glyphs / 2.0f, centre.y + half * plateRimShare);
        EXPECT_LT(middle + glyphs / 2.0f, grid.bottom);
    }
}

TEST_F(GameBoardLayoutTest, TheStarsStandEvenlyInsideTheBarOverItsFill) {
    auto bar = findOne<Game::UI::Game::StarsProgressBar>();
    ASSERT_TRUE(bar);
    const Bounds rim = boundsOf(*bar->object());
    float centres[3];
    for (int i = 0; i < 3; ++i) {
        const auto* star = child(*bar->object(), "Star" + std::to_string(i));
        ASSERT_TRUE(star);
        const Bounds socket = boundsOf(*star);
        EXPECT_GE(socket.left, rim.left);
        EXPECT_LE(socket.right, rim.right);
        EXPECT_GE(socket.bottom, rim.bottom);
        EXPECT_LE(socket.top, rim.top);
        centres[i] = (socket.left + socket.right) / 2.0f;
        // Drawn after the fill, so a lit star never hides under it.
        EXPECT_GT(star->getSiblingIndex(), child(*bar->object(), "Fill")->getSiblingIndex());
    }
    // Equal steps between neighbours, wherever the row starts in the bar.
    EXPECT_NEAR(centres[1] - centres[0], centres[2] - centres[1], 0.5f);
    // Lit as the fill's round end reaches it: at three quarters the second star's socket stands
    // where the fill ends.
    bar->setProgress(0.75f);
    const Bounds fill = boundsOf(*child(*bar->object(), "Fill"));
    // The box is read as the fill's full length, of which the progress covers a part: from 100 to
    // 500, three quarters end at 400.
    const float fillEnd = fill.left + (fill.right - fill.left) * 0.75f;
    // The round end's radius is half the fill's height. With the end at 400 and a height of 40,
    // the second star's centre belongs at 380.
    EXPECT_NEAR(centres[1] + (fill.top - fill.bottom) / 2.0f, fillEnd, 0.5f);
}

namespace {

// Level 1 of a new Russian player: its lesson, raised for the ring.
class LessonWindowLayoutTest : public TestSupport::GameRenderScene {
protected:
    LessonWindowLayoutTest() : GameRenderScene(Start{"ru", "ru-RU", 6, 1, false, 2.0f}) {}
};

} // namespace

TEST_F(LessonWindowLayoutTest, TheRaisedWindowHoldsItsTextAboveTheGridAndClearOfTheRing) {
    auto window = findOne<Game::UI::Tutorial::Window>();
    ASSERT_TRUE(window && window->object()->isActiveInHierarchy());
    const Bounds frame = boundsOf(*window->object());
    const Bounds grid = boundsOf(*Engine::UI::Driver(*host).find("Canvas/Crossword"));
    const Bounds ring = boundsOf(*findOne<Game::UI::Game::Letters>()->object());
    // The window may touch the grid's top edge but must stay strictly above the ring.
    EXPECT_GE(frame.bottom, grid.top);
    EXPECT_GT(frame.bottom, ring.top);
    EXPECT_LE(frame.top, static_cast<float>(height));
    const auto* text = window->getParts().uiTextDescription;
    const Bounds textBox = boundsOf(*text->object());
    EXPECT_GE(textBox.bottom, frame.bottom);
    EXPECT_LE(textBox.top, frame.top);
    // Text can run out of its own box, so the box lying inside the frame is not enough; each
    // laid-out line is measured against the box's width as well.
    for (const auto& line : text->getLayout().lines) EXPECT_LE(line.width, textBox.right - textBox.left + 0.5f);
    const float lines = static_cast<float>(text->getLayout().lines.size());
    // The same for height: four lines of 50 need 200, which the box must offer to within half a
    // pixel.
    EXPECT_LE(lines * Engine::TextLayout::lineHeight(text->getLayout().fontSize), textBox.top - textBox.bottom + 0.5f);
}

#include "puzzle/scenecontrollers/Game.h"
#include "puzzle/ui/game/crossword/Crossword.h"
#include "puzzle/ui/game/crossword/CrosswordCell.h"
#include "puzzle/ui/game/ring/Letter.h"
#include "puzzle/ui/game/ring/Letters.h"
#include "puzzle/ui/game/hiddenwords/AcquisitionAdditionalWordsButtons.h"
#include "puzzle/ui/game/hiddenwords/AcquisitionAdditionalWordsNotFoundWordsHiddenWord.h"
#include "puzzle/ui/game/hiddenwords/AcquisitionAdditionalWordsNotFoundWordsTable.h"
#include "puzzle/ui/game/hiddenwords/AcquisitionAdditionalWordsWindow.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/UniversalButton.h"
#include "ui/anim/EmergenceAndDisappearance.h"
#include "ui/universalwindow/UniversalWindow.h"
#include "support/GameRenderScene.h"

#include <gtest/gtest.h>

#include <algorithm>


namespace Game = Korvalin::Lumetria::Game;
using Engine::Color;
using Engine::Vector2;

namespace {

// Level 1 of a new English player in the "Game" scene drawn headless by the software
// renderer: both crossword words dragged on the ring with the hidden word left unfound, so
// the end-of-level offer stands on the screen when the picture is taken.
class AcquisitionRenderTest : public TestSupport::GameRenderScene {
protected:
    // Drags both words; true once the victory's saves have gone and the offer's timer runs.
    bool winIntoTheOffer(Game::UI::Game::AcquisitionAdditionalWordsWindow& window) {
        auto ring = findOne<Game::UI::Game::Letters>();
        if (!ring) return false;
        for (const char* word : {"tea", "ate"}) {
            dragOnRing(*ring, word);
            run(1.0f);
        }
        return host->runUntil(
            [&] {
                Engine::ResourceDatabase::waitForPendingLoads();
                Engine::Worker::io().waitIdle();
                return window.getIsTimerEnabled();
            },
            frameTime, 600);
    }
};

} // namespace

TEST_F(AcquisitionRenderTest, TheOfferStandsOverTheWonLevelWithItsCirclesAndBuyButton) {
    auto window = findOne<Game::UI::Game::AcquisitionAdditionalWordsWindow>();
    ASSERT_TRUE(window);
    const Color background = platform->getPixel(5, height / 2);
    // The victory's saves go first; then the offer shows and settles.
    ASSERT_TRUE(winIntoTheOffer(*window));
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

// Behind the offer the level's elements have finished the hide the level's end ordered: each
// has left the screen or faded out with everything on it, the meanings button included.
TEST_F(AcquisitionRenderTest, TheSceneBehindTheOfferHasFinishedItsHide) {
    auto window = findOne<Game::UI::Game::AcquisitionAdditionalWordsWindow>();
    ASSERT_TRUE(window);
    ASSERT_TRUE(winIntoTheOffer(*window));
    run(1.0f);
    ASSERT_TRUE(draw("game-acquisition-behind.png"));
    const Engine::Object* offer = window->getObject().get();
    int checked = 0;
    for (const auto& element : host->world().findObjectsOfType<Game::UI::Anim::EmergenceAndDisappearance>()) {
        const Engine::Object* object = element->object();
        if (!object->isActiveInHierarchy()) continue;
        bool isOffer = false;
        for (const Engine::Object* o = object; o; o = o->getParent().get()) isOffer = isOffer || o == offer;
        if (isOffer) continue;
        SCOPED_TRACE(object->getName());
        ++checked;
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
        for (const auto& corner : Engine::UI::RectTransform::of(object)->getWorldCorners()) {
            left = std::min(left, corner.x);
            right = std::max(right, corner.x);
            bottom = std::min(bottom, corner.y);
            top = std::max(top, corner.y);
        }
        // Half a pixel: an edge just at the screen's edge draws nothing.
        const bool isOffScreen =
            right <= 0.5f || left >= static_cast<float>(width) - 0.5f || top <= 0.5f || bottom >= static_cast<float>(height) - 0.5f;
        const float alpha = Engine::UI::CanvasGroup::alphaAt(object);
        EXPECT_TRUE(isOffScreen || alpha < 0.01f) << "from x " << left << " to " << right << ", alpha " << alpha;
    }
    EXPECT_GT(checked, 5);
    // The top bar's corner shows the dimmed scene, not a piece of the stars bar.
    const Color corner = platform->getPixel(40, 60);
    const Color edge = platform->getPixel(5, height / 2);
    EXPECT_FALSE(differs(corner, edge)) << corner.r << " " << corner.g << " " << corner.b;
}

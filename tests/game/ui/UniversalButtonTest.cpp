/*
 * Checks a button built from separate caption, icon, middle and shadow parts inside a test UI
 * scene. Each test builds it through the fixture, then either reads positions and sizes straight
 * after a setter or drives a simulated pointer and reads the colour of the middle part. Layout
 * expectations are recomputed from the measured sizes of the parts, so they hold for whatever
 * width the caption text gets. The later tests cover how locking, enabling and click listeners
 * combine.
 */
#include "ui/UniversalButton.h"

#include "engine/resources/ResourceDatabase.h"
#include "engine/ui/Driver.h"
#include "support/UiScene.h"
#include "support/UniversalWindowScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
namespace Scene = TestSupport::UniversalWindowScene;
using Engine::Color;

class UniversalButtonTest : public ::testing::Test {
protected:
    // Every test starts from this order: build at 500 by 140, step the scene once, then init.
    void make(Game::UI::UniversalButton::Parts parts = {}) {
        b = Scene::makeButton(scene.canvasObject(), {0, 0}, {500, 140}, std::move(parts));
        scene.step();
        b.button->init();
    }
    Color body() const { return b.middle->getColor(); }
    Engine::Vector2 centre() const { return Engine::UI::Driver::centreOf(b.button->getRectTransform()); }

    TestSupport::UiScene scene;
    Scene::Button b;
    std::shared_ptr<const Engine::Sprite> icon = Engine::ResourceDatabase::loadSprite("Sprites/UI/Counter");
};

TEST_F(UniversalButtonTest, InitLaysOutBodyShadowAndTheCentredCaption) {
    make();
    // The middle spans the room between the caps, no more, so no part is drawn twice at a join.
    EXPECT_NEAR(b.middle->rectTransform()->getSize().x, 500.0f - 96.0f, 1e-3f);
    auto* shadow = Engine::UI::RectTransform::of(b.button->getObject()->findChild("Shadow"));
    // The shadow is 1.1 times the button on both axes, 500 to 550 and 140 to 154, and sits lower
    // by 5% of its own height, 7.7.
    EXPECT_NEAR(shadow->getSize().x, 550.0f, 1e-3f);
    EXPECT_NEAR(shadow->getSize().y, 154.0f, 1e-3f);
    EXPECT_NEAR(shadow->getAnchoredPosition().y, -0.05f * 154.0f, 1e-3f);
    EXPECT_EQ(body(), b.button->getOutColor());
    EXPECT_FALSE(b.icon->getObject()->isActiveSelf());
    float width = b.caption->getSize().x;
    // Guards the centring check below, which would prove little with a caption of no width.
    ASSERT_GT(width, 10.0f);
    EXPECT_NEAR(b.caption->getAnchoredPosition().x, b.area->getSize().x * 0.5f - width * 0.5f, 1e-3f);
}

TEST_F(UniversalButtonTest, CaptionAndIconAreCentredAsAPairAndAnEmptyCaptionLeavesNoGap) {
    make();
    float area = b.area->getSize().x;
    b.button->setCaptionAndIcon("Play", icon);
    float caption = b.caption->getSize().x;
    float iconWidth = b.icon->getSize().x;
    ASSERT_GT(iconWidth, 10.0f);
    float gap = b.area->getSize().y * 0.25f;
    // Positions are left edges. With an area 400 wide, a caption of 100, an icon of 60 and a gap
    // of 20, the pair starts at 200 - 90 = 110 and the icon at 230.
    float x0 = area * 0.5f - (gap + caption + iconWidth) * 0.5f;
    EXPECT_NEAR(b.caption->getAnchoredPosition().x, x0, 1e-3f);
    EXPECT_NEAR(b.icon->getAnchoredPosition().x, x0 + caption + gap, 1e-3f);
    b.button->setCaptionAndIcon("", icon);
    EXPECT_NEAR(b.icon->getAnchoredPosition().x, area * 0.5f - iconWidth * 0.5f, 1e-3f);
    // The icon's width becomes 0.45 of the area's width, so its left edge lies at 0.275 of it.
    b.button->setOnlyIcon(icon, 0.45f);
    EXPECT_FALSE(b.caption->getObject()->isActiveSelf());
    EXPECT_NEAR(b.icon->getAnchoredPosition().x, area * 0.5f - area * 0.45f * 0.5f, 1e-3f);
}

TEST_F(UniversalButtonTest, TheFourPointerColoursAndALockedButtonIgnoringThePointer) {
    Game::UI::UniversalButton::Parts parts;
    parts.isStrColor = true;
    parts.strOverColor = "#FF0000";
    make(parts);
    EXPECT_EQ(b.button->getOverColor(), (Color{1, 0, 0, 1}));
    auto& driver = scene.driver();
    driver.move(centre());
    driver.step();
    EXPECT_EQ(body(), b.button->getOverColor());
    driver.press(centre());
    driver.step();
    EXPECT_EQ(body(), b.button->getDownColor());
    driver.release(centre());
    driver.step();
    // Releasing over the button goes back to the over colour, since the pointer has not left.
    EXPECT_EQ(body(), b.button->getOverColor());
    driver.move({20, 20});
    driver.step();
    EXPECT_EQ(body(), b.button->getOutColor());
    EXPECT_FALSE(b.button->getIsOver());

    int clicks = 0;
    // Attached after the unlocked press above, so the count covers just the locked attempt.
    b.button->setClickedEvent([&](Game::UI::UniversalButton&) { ++clicks; });
    b.button->setIsLock(true);
    driver.move(centre());
    driver.step();
    driver.press(centre());
    driver.step();
    EXPECT_EQ(body(), b.button->getOutColor());
    driver.release(centre());
    driver.step();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(b.button->getIsDown());
}

// Lock and enable are separate flags, and the button is interactable just when it is enabled and
// not locked. Enabling a locked button brings back its out colour but not its interactability, and
// unlocking a disabled one does not enable it.
TEST_F(UniversalButtonTest, ALockedButtonDisabledAndEnabledStaysNotInteractable) {
    make();
    b.button->setIsLock(true);
    b.button->disable();
    EXPECT_EQ(body(), b.button->getDisableColor());
    b.button->enable();
    EXPECT_FALSE(b.engineButton->getInteractable());
    EXPECT_EQ(body(), b.button->getOutColor());
    b.button->setIsLock(false);
    EXPECT_TRUE(b.engineButton->getInteractable());
    b.button->setIsEnable(false);
    b.button->setIsLock(false);
    EXPECT_FALSE(b.engineButton->getInteractable());
}

TEST_F(UniversalButtonTest, EachSetAddsAListenerAndSetAndUnsetOnEveryShowGiveOneCallbackPerClick) {
    make();
    int clicks = 0;
    auto count = [&](Game::UI::UniversalButton& clicked) {
        EXPECT_EQ(&clicked, b.button.get());
        ++clicks;
    };
    // If unset left its listener behind, the three rounds would count 1 + 2 + 3 = 6 calls instead
    // of 3.
    for (int show = 0; show < 3; ++show) {
        b.button->setClickedEvent(count);
        scene.driver().clickAt(centre());
        b.button->unsetClickedEvent();
    }
    EXPECT_EQ(clicks, 3);
    scene.driver().clickAt(centre());
    EXPECT_EQ(clicks, 3);
    // The same callback set twice is kept twice, so one click adds two: 3 + 2 = 5.
    b.button->setClickedEvent(count);
    b.button->setClickedEvent(count);
    scene.driver().clickAt(centre());
    EXPECT_EQ(clicks, 5);
}

} // namespace

/*
 * Checks which part of its rectangle an image draws, how a bordered sprite is cut into slices, and
 * that a copied material is independent of its source. The rectangles expected here are relative
 * to the element's centred pivot, so a 400x100 image starts at (-200, -50). The slicing tests set
 * a sprite before the border, because the texture coordinates are fractions of the sprite's pixel
 * size. Later steps of a test build on the fill and size set by earlier ones.
 */
#include "engine/ui/Image.h"

#include "support/UiScene.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Engine::UI::Rect;
using TestSupport::UiScene;

TEST(Image, AspectAndFillCutTheDrawnPartOfTheRectangle) {
    UiScene scene;
    auto& rect = scene.target("Icon", {0, 0}, {400, 100});
    auto image = rect.getObject()->getComponent<Engine::UI::Image>();
    EXPECT_EQ(image->getDrawRect(), (Rect{-200, -50, 400, 100}));
    image->setSprite(std::make_shared<const Engine::Sprite>("Icons/Coin", "", "", 64, 32));
    image->setPreserveAspect(true);
    // The 2:1 sprite is limited by the height of 100, so it draws 200 wide and is centred in the
    // 400.
    EXPECT_EQ(image->getDrawRect(), (Rect{-100, -50, 200, 100}));
    image->setFillAmount(0.25f);
    // The fill cuts the fitted 200 down to 50, keeping the left edge, and does not start from the
    // full 400.
    EXPECT_EQ(image->getDrawRect(), (Rect{-100, -50, 50, 100}));
    // Out-of-range amounts are clamped, so 3 reads back as 1.
    image->setFillAmount(3.0f);
    EXPECT_EQ(image->getFillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(image->getPreferredSize(Engine::UI::RectTransform::Axis::horizontal), 64.0f);
}

TEST(Image, ASlicedSpriteKeepsItsEdgesWhileItsMiddleStretches) {
    UiScene scene;
    auto image = scene.target("Pill", {0, 0}, {400, 100}).getObject()->getComponent<Engine::UI::Image>();
    image->setSprite(std::make_shared<const Engine::Sprite>("UI/Pill", "", "", 260, 100));
    EXPECT_FALSE(image->isSliced());
    // The order is left, bottom, right, top. Zero bottom and top borders give one row of three
    // slices.
    image->setBorder({50.0f, 0.0f, 50.0f, 0.0f});
    ASSERT_TRUE(image->isSliced());
    auto slices = image->getSlices();
    ASSERT_EQ(slices.count, 3);
    EXPECT_EQ(slices.parts[0].rect, (Rect{-200, -50, 50, 100}));
    EXPECT_EQ(slices.parts[1].rect, (Rect{-150, -50, 300, 100}));
    EXPECT_EQ(slices.parts[2].rect, (Rect{150, -50, 50, 100}));
    EXPECT_FLOAT_EQ(slices.parts[0].u1, 50.0f / 260.0f);
    // The right end starts 50 pixels before the sprite's far edge: 260 - 50 = 210.
    EXPECT_FLOAT_EQ(slices.parts[2].u0, 210.0f / 260.0f);
    // Sliced across only: at half the height the ends are half as long, still round.
    image->rectTransform()->setSizeDelta({400.0f, 50.0f});
    slices = image->getSlices();
    EXPECT_EQ(slices.parts[0].rect, (Rect{-200, -25, 25, 50}));
    // A fill shortens the pill and keeps both ends.
    image->setFillAmount(0.25f);
    slices = image->getSlices();
    ASSERT_EQ(slices.count, 3);
    // A quarter of 400 ends the pill at -100, so the 25-wide right end starts at -125.
    EXPECT_EQ(slices.parts[2].rect, (Rect{-125, -25, 25, 50}));
    // Shorter than its two ends: they shrink together and meet.
    image->setFillAmount(0.1f);
    slices = image->getSlices();
    ASSERT_EQ(slices.count, 2);
    // Only 40 units are left for ends that need 50, so each gets 20 and the empty middle slice is
    // dropped.
    EXPECT_EQ(slices.parts[0].rect, (Rect{-200, -25, 20, 50}));
    EXPECT_EQ(slices.parts[1].rect, (Rect{-180, -25, 20, 50}));
}

TEST(Image, ANineSlicedSpriteKeepsItsCornersAtTheirPixelSize) {
    UiScene scene;
    auto image = scene.target("Plate", {0, 0}, {400, 300}).getObject()->getComponent<Engine::UI::Image>();
    image->setSprite(std::make_shared<const Engine::Sprite>("UI/Plate", "", "", 100, 100));
    image->setBorder({20.0f, 10.0f, 30.0f, 40.0f});
    const auto slices = image->getSlices();
    ASSERT_EQ(slices.count, 9);
    // Bottom left first, rows upwards; the texture's v runs downwards.
    EXPECT_EQ(slices.parts[0].rect, (Rect{-200, -150, 20, 10}));
    EXPECT_FLOAT_EQ(slices.parts[0].v0, 0.9f);
    EXPECT_FLOAT_EQ(slices.parts[0].v1, 1.0f);
    // Index 4 is the centre: 400 - 20 - 30 = 350 wide and 300 - 10 - 40 = 250 high.
    EXPECT_EQ(slices.parts[4].rect, (Rect{-180, -140, 350, 250}));
    EXPECT_EQ(slices.parts[8].rect, (Rect{170, 110, 30, 40}));
    EXPECT_FLOAT_EQ(slices.parts[8].v0, 0.0f);
    EXPECT_FLOAT_EQ(slices.parts[8].u0, 0.7f);
}

TEST(Image, AMaterialCopyTakesItsOwnGradientColours) {
    UiScene scene;
    auto image = scene.target("Panel", {0, 0}, {10, 10}).getObject()->getComponent<Engine::UI::Image>();
    auto shared = std::make_shared<Engine::UI::Material>("UI/LinearGradient");
    image->setMaterial(shared);
    // Copying the object, not the pointer, is what keeps the shared material without a colour of
    // its own below.
    auto copy = std::make_shared<Engine::UI::Material>(*image->getMaterial());
    copy->setColor("_Color1", Engine::Color::white());
    copy->setFloat("_Angle", -1.5708f);
    image->setMaterial(copy);
    EXPECT_FALSE(shared->getColor("_Color1").has_value());
    EXPECT_EQ(image->getMaterial()->getShader(), "UI/LinearGradient");
    EXPECT_FLOAT_EQ(*image->getMaterial()->getFloat("_Angle"), -1.5708f);
    EXPECT_EQ(image->canvasRenderer(), image->rectTransform()->parts().renderer);
}

} // namespace

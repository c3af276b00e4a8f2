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
    EXPECT_EQ(image->getDrawRect(), (Rect{-100, -50, 200, 100}));
    image->setFillAmount(0.25f);
    EXPECT_EQ(image->getDrawRect(), (Rect{-100, -50, 50, 100}));
    image->setFillAmount(3.0f);
    EXPECT_EQ(image->getFillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(image->getPreferredSize(Engine::UI::RectTransform::Axis::horizontal), 64.0f);
}

TEST(Image, AMaterialCopyTakesItsOwnGradientColours) {
    UiScene scene;
    auto image = scene.target("Panel", {0, 0}, {10, 10}).getObject()->getComponent<Engine::UI::Image>();
    auto shared = std::make_shared<Engine::UI::Material>("UI/LinearGradient");
    image->setMaterial(shared);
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

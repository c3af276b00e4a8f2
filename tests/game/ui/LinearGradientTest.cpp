/*
 * Checks that a gradient component writes its two colours and its angle into a material of the
 * image's own. The material is put on the image before the component is added, and the results are
 * read without running a frame.
 */
#include "ui/LinearGradient.h"

#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "support/UiScene.h"

#include <gtest/gtest.h>

namespace {

namespace Game = Korvalin::Lumetria::Game;

TEST(LinearGradient, GivesTheImageACopyWithTheColoursAndTheAngleInRadians) {
    TestSupport::UiScene scene;
    auto shared = std::make_shared<Engine::UI::Material>("UI/LinearGradient");
    auto object = Engine::UI::RectTransform::createObject("Gradient", scene.canvasObject());
    auto image = object->addComponent<Engine::UI::Image>();
    image->setMaterial(shared);
    Game::UI::LinearGradient::Settings settings;
    settings.startingColor = {1, 0, 0, 1};
    settings.endingColor = {0, 0, 1, 1};
    settings.angle = 90.0f;
    object->addComponent<Game::UI::LinearGradient>(settings);
    const auto& material = image->getMaterial();
    // A different pointer proves the copy; writing into the shared material would recolour every
    // image that uses it.
    ASSERT_NE(material, shared);
    EXPECT_EQ(material->getShader(), "UI/LinearGradient");
    EXPECT_EQ(material->getColor("_Color1"), (Engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(material->getColor("_Color2"), (Engine::Color{0, 0, 1, 1}));
    // The angle is turned to radians and negated: 90 degrees becomes -pi/2, about -1.5708.
    EXPECT_NEAR(*material->getFloat("_Angle"), -1.5708f, 1e-4f);
    EXPECT_FALSE(shared->getColor("_Color1").has_value());
}

TEST(LinearGradient, DoesNothingToAnImageWithoutMaterial) {
    TestSupport::UiScene scene;
    auto object = Engine::UI::RectTransform::createObject("Plain", scene.canvasObject());
    auto image = object->addComponent<Engine::UI::Image>();
    image->setMaterial(nullptr);
    auto gradient = object->addComponent<Game::UI::LinearGradient>();
    // Called directly, so the path without a material is sure to run.
    gradient->init();
    EXPECT_EQ(image->getMaterial(), nullptr);
}

} // namespace

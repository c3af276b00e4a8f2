/*
 * Checks that an image gets the asked width and a height that follows from its sprite, and that
 * without a sprite it keeps its size and logs an error.
 */
#include "data/utils/ImageUtils.h"

#include "support/LogCapture.h"
#include "support/UiScene.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Korvalin::Lumetria::Game::Utils::ImageUtils;
using TestSupport::UiScene;

TEST(ImageUtils, FillsTheWidthKeepingTheSpritesProportions) {
    UiScene scene;
    auto& rect = scene.target("Picture", {0, 0}, {10, 10});
    auto image = rect.getObject()->getComponent<Engine::UI::Image>();
    image->setSprite(std::make_shared<const Engine::Sprite>("Backgrounds/Forest/1", "", "", 1080, 1920));
    // 540 is half of the sprite's 1080, so the height becomes half of 1920.
    ImageUtils::fillInProportionToWidth(*image, 540);
    EXPECT_EQ(rect.getSize(), (Engine::Vector2{540, 960}));

    TestSupport::LogCapture log;
    image->setSprite(nullptr);
    ImageUtils::fillInProportionToWidth(*image, 100);
    EXPECT_EQ(rect.getSize(), (Engine::Vector2{540, 960}));
    EXPECT_TRUE(log.contains("no sprite", Engine::Log::Type::error));
}

} // namespace

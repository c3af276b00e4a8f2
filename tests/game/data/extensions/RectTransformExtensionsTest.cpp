/*
 * Exercises the position, size, scale and world-position helpers on one UI element of a 540 by 960
 * canvas. The steps share that element and run in sequence, so a value written early is still
 * there when a later step checks it.
 */
#include "data/extensions/RectTransformExtensions.h"

#include "support/UiScene.h"

#include <gtest/gtest.h>

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Korvalin::Lumetria::Game::Extensions::RectTransformExtensions;
using TestSupport::UiScene;

TEST(RectTransformExtensions, PositionsSizesAndScalesReadAndWriteOneAxisAtATime) {
    UiScene scene(540, 960);
    auto& rect = UiScene::element("Rect", scene.canvasObject(), {0, 0}, {0.5f, 1}, {10, 20}, {0, 0});
    RectTransformExtensions::setX(rect, 30);
    RectTransformExtensions::setY(rect, -5);
    EXPECT_EQ(RectTransformExtensions::getPos(rect), (Vector2{30, -5}));

    RectTransformExtensions::setWidth(rect, 200);
    RectTransformExtensions::setHeight(rect, 100);
    EXPECT_EQ(RectTransformExtensions::getSize(rect), (Vector2{200, 100}));
    EXPECT_EQ(rect.getAnchorMax(), (Vector2{0.5f, 1}));

    // The z scale of 3 stands apart from the other values, so a helper that touched more than x
    // and y would show: setScale gives (2, 2, 3), setScaleY then (2, 0.5, 3).
    rect.setLocalScale({1, 1, 3});
    RectTransformExtensions::setScale(rect, 2.0f);
    RectTransformExtensions::setScaleY(rect, 0.5f);
    EXPECT_EQ(rect.getLocalScale(), (Vector3{2, 0.5f, 3}));
    EXPECT_EQ(RectTransformExtensions::getScale(rect), (Vector2{2, 0.5f}));

    // Starts from a local z of 5 because setGlobalX is expected to leave the world z at 0.
    rect.setLocalPosition({rect.getLocalPosition().x, rect.getLocalPosition().y, 5});
    RectTransformExtensions::setGlobalX(rect, 100);
    EXPECT_FLOAT_EQ(rect.getPosition().z, 0.0f);
    EXPECT_NEAR(RectTransformExtensions::getGlobalX(rect), 100, 0.001f);
    RectTransformExtensions::setGlobalPos(rect, {50, 60});
    EXPECT_NEAR(RectTransformExtensions::getGlobalPos(rect).x, 50, 0.001f);
    EXPECT_NEAR(RectTransformExtensions::getGlobalY(rect), 60, 0.001f);
}

} // namespace

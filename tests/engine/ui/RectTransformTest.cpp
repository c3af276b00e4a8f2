/*
 * Checks how anchors, pivots, offsets, scale and rotation turn into sizes and screen positions,
 * and back from screen points to local ones. Sizes and anchored positions are in layout units,
 * while world positions and corners are in screen pixels, with the canvas scale factor between
 * them. On the default 1080x1920 scene the factor is 1, so the tests that use it compare both
 * directly. The parameterized test repeats one layout on several screens, and the last tests cover
 * moving an element to another parent.
 */
#include "engine/ui/RectTransform.h"

#include "support/LogCapture.h"
#include "support/UiScene.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::Rect;
using Engine::UI::RectTransform;
using TestSupport::UiScene;

// The element's axis-aligned screen rectangle in pixels.
Rect screenRect(const RectTransform& rect) {
    // Corner 0 is the lower-left and corner 2 the upper-right, which bounds the element only while
    // it is not rotated.
    auto corners = rect.getWorldCorners();
    return Rect::fromMinMax(corners[0].xy(), corners[2].xy());
}

void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

// The layout's scale on a screen, where its lower-left corner lands, in pixels, and its height.
struct Screen {
    int width;
    int height;
    // The smaller of width / 1080 and height / 1920: a 1200x1600 screen gives 1.111 and 0.8333, so
    // 0.8333.
    float scale;
    // Half of the width the scaled layout leaves over: (1200 - 1080 * 0.8333) / 2 = 150.
    float left;
    float bottom;
    // In layout units, screen height divided by scale: 1170 / 0.5 = 2340.
    float layoutHeight;
};

// Adds nothing of its own; it ties the test to the list of screens below.
class RectTransformScreens : public ::testing::TestWithParam<Screen> {};

TEST_P(RectTransformScreens, AnchorsAndPivotsPlaceRectanglesOnTheScreen) {
    const Screen s = GetParam();
    UiScene scene(s.width, s.height);
    EXPECT_NEAR(scene.canvas().getScaleFactor(), s.scale, 1e-5f);
    expectRect(Rect{0, 0, scene.canvasRect().getSize().x, scene.canvasRect().getSize().y}, Rect{0, 0, 1080, s.layoutHeight});

    // A top bar stretched across with 20-unit side margins, 100 below the top, 200 high.
    auto& bar = UiScene::element("Bar", scene.canvasObject(), {0, 1}, {1, 1}, {0, -100}, {-40, 200});
    // The anchored position places the pivot, so moving the pivot to the top edge moves the bar.
    // It now spans 100 to 300 below the top, where a centred pivot would give 0 to 200.
    bar.setPivot({0.5f, 1.0f});
    // A 100x50 badge in the lower-right corner, pivot there, 10 units in.
    auto& badge = UiScene::element("Badge", scene.canvasObject(), {1, 0}, {1, 0}, {-10, 10}, {100, 50});
    // The right edge is at 1080 - 10 = 1070, hence the left edge at 970 below.
    badge.setPivot({1.0f, 0.0f});
    // Inside the bar: the left half, inset by 5 units.
    auto& half = UiScene::element("Half", bar.getObject(), {0, 0}, {0.5f, 1}, {0, 0}, {-10, -10});

    float k = s.scale;
    float x = s.left;
    float y = s.bottom;
    // The bar's bottom edge: 100 of distance plus 200 of height below the layout's top, 1620 on a
    // 1920-high layout.
    const float top = s.layoutHeight - 300.0f;
    expectRect(screenRect(bar), Rect{x + 20 * k, y + top * k, 1040 * k, 200 * k});
    expectRect(screenRect(badge), Rect{x + 970 * k, y + 10 * k, 100 * k, 50 * k});
    // Half of the bar's 1040 is 520, less 10 gives 510. The centred pivot splits the 10 evenly, so
    // the left edge is at 20 + 5 = 25.
    expectRect(screenRect(half), Rect{x + 25 * k, y + (top + 5.0f) * k, 510 * k, 190 * k});
    // In layout units the size is the same on every screen listed.
    EXPECT_EQ(half.getSize(), (Vector2{510, 190}));
}

INSTANTIATE_TEST_SUITE_P(Screens, RectTransformScreens,
                         ::testing::Values(Screen{1080, 1920, 1.0f, 0.0f, 0.0f, 1920.0f},
                                           Screen{720, 1280, 720.0f / 1080.0f, 0.0f, 0.0f, 1920.0f},
                                           // Taller: the layout grows to the screen's height at its width.
                                           Screen{1080, 2340, 1.0f, 0.0f, 0.0f, 2340.0f},
                                           Screen{540, 1170, 0.5f, 0.0f, 0.0f, 2340.0f},
                                           // Wider: scaled to the height and centred, the bands beside it.
                                           Screen{1920, 1080, 0.5625f, (1920.0f - 607.5f) * 0.5f, 0.0f, 1920.0f},
                                           Screen{1200, 1600, 1600.0f / 1920.0f, (1200.0f - 900.0f) * 0.5f, 0.0f, 1920.0f}),
                         [](const ::testing::TestParamInfo<Screen>& testCase) {
                             // GoogleTest needs names that are unique and made of letters, digits
                             // or underscores, so the numbers are joined with an x.
                             return std::to_string(testCase.param.width) + "x" + std::to_string(testCase.param.height);
                         });

TEST(RectTransform, SizeWithCurrentAnchorsKeepsTheAnchors) {
    UiScene scene;
    auto& stretched = UiScene::element("Stretched", scene.canvasObject(), {0.25f, 0}, {0.75f, 1}, {}, {});
    stretched.setSize({300, 500});
    EXPECT_EQ(stretched.getAnchorMin(), (Vector2{0.25f, 0}));
    EXPECT_EQ(stretched.getAnchorMax(), (Vector2{0.75f, 1}));
    EXPECT_EQ(stretched.getSize(), (Vector2{300, 500}));
    // The size delta is the size minus the span between the anchors. That span is half of 1080
    // across and the full 1920 up, so the deltas come out negative.
    EXPECT_EQ(stretched.getSizeDelta(), (Vector2{300 - 540, 500 - 1920}));
}

TEST(RectTransform, OffsetsMoveOneEdgeOnly) {
    UiScene scene;
    auto& rect = UiScene::element("Rect", scene.canvasObject(), {0, 0}, {1, 1}, {}, {});
    rect.setOffsetMin({10, 20});
    rect.setOffsetMax({-30, -40});
    // Right and top end at 1080 - 30 = 1050 and 1920 - 40 = 1880. The second call must leave the
    // lower-left corner at (10, 20).
    expectRect(screenRect(rect), Rect{10, 20, 1040, 1860});
}

TEST(RectTransform, PointsConvertThroughScaledAndRotatedParents) {
    UiScene scene(720, 1280);
    auto& parent = scene.element("Parent", {100, 0}, {400, 400});
    parent.setLocalScale({2, 2, 1});
    // Angles are in degrees and turn counter-clockwise, so the parent's x axis now points up.
    parent.setLocalRotation(90);
    auto& child = scene.element("Child", {50, 0}, {100, 100}, parent.getObject());

    // Canvas centre (540, 960) units, parent 100 right of it; the child's 50 units right turn
    // into 100 units up in the canvas through the rotation and the scale.
    float k = 720.0f / 1080.0f;
    Vector3 world = child.getPosition();
    EXPECT_NEAR(world.x, 640 * k, 0.01f);
    EXPECT_NEAR(world.y, 1060 * k, 0.01f);

    Vector2 local;
    ASSERT_TRUE(child.screenPointToLocalPoint({640 * k, (1060 + 20) * k}, local));
    // 20 canvas units up is 10 units along the parent's x axis, which the rotation turned upwards.
    EXPECT_NEAR(local.x, 10.0f, 0.01f);
    EXPECT_NEAR(local.y, 0.0f, 0.01f);
    EXPECT_TRUE(child.containsScreenPoint({640 * k, 1060 * k}));
    // The child's half width of 50 is doubled by the parent's scale, so its edge lies 100 units
    // from its centre and 101 is just outside.
    EXPECT_FALSE(child.containsScreenPoint({(640 + 101) * k, 1060 * k}));

    // A zero scale flattens the x axis and cannot be inverted, so the conversion reports failure.
    parent.setLocalScale({0, 2, 1});
    EXPECT_FALSE(child.screenPointToLocalPoint({0, 0}, local));
}

TEST(RectTransform, ReparentingKeepsWorldPositionRotationAndScale) {
    UiScene scene;
    auto& from = scene.element("From", {-200, 300}, {300, 300});
    from.setLocalScale({0.5f, 0.5f, 1});
    from.setLocalRotation(30);
    auto& to = scene.element("To", {250, -100}, {600, 600});
    to.setLocalScale({2, 4, 1});
    to.setLocalRotation(-15);
    auto& item = scene.element("Item", {40, -60}, {80, 80}, from.getObject());
    item.setLocalScale({1.5f, 1.5f, 1});

    // Read before the move, to compare with afterwards. The scale starts as 1.5 * 0.5 = 0.75, and
    // the rotation as the 30 degrees of the first parent.
    Vector3 position = item.getPosition();
    Vector3 scale = item.getLossyScale();
    float rotation = item.getWorldRotation();
    item.setParent(&to);

    EXPECT_EQ(item.getObject()->getParent(), to.getObject());
    EXPECT_NEAR(item.getPosition().x, position.x, 0.01f);
    EXPECT_NEAR(item.getPosition().y, position.y, 0.01f);
    EXPECT_NEAR(item.getLossyScale().x, scale.x, 1e-5f);
    EXPECT_NEAR(item.getLossyScale().y, scale.y, 1e-5f);
    EXPECT_NEAR(item.getWorldRotation(), rotation, 1e-4f);

    Vector3 localScale = item.getLocalScale();
    Vector2 anchored = item.getAnchoredPosition();
    // Passing false keeps the local values instead, so the item may jump on the screen.
    item.setParent(&from, false);
    EXPECT_EQ(item.getLocalScale(), localScale);
    EXPECT_EQ(item.getAnchoredPosition(), anchored);
}

TEST(RectTransform, SettingTheWorldPositionPutsDepthAtZero) {
    UiScene scene;
    auto& parent = scene.element("Parent", {0, 0}, {100, 100});
    auto& rect = scene.element("Rect", {0, 0}, {10, 10}, parent.getObject());
    rect.setLocalPosition({0, 0, 5});
    EXPECT_FLOAT_EQ(rect.getPosition().z, 5.0f);
    Vector3 world = rect.getPosition();
    // The z given here replaces the depth of 5 set above, while x moves by 30.
    rect.setPosition({world.x + 30, world.y, 0});
    EXPECT_FLOAT_EQ(rect.getPosition().z, 0.0f);
    EXPECT_NEAR(rect.getPosition().x, world.x + 30, 0.001f);
    EXPECT_NEAR(rect.getAnchoredPosition().x, 30, 0.001f);
}

TEST(RectTransform, ReparentingUnderItselfIsRefused) {
    UiScene scene;
    // Must be in place before the refused call, or its error would not be captured.
    TestSupport::LogCapture log;
    auto& parent = scene.element("Parent", {0, 0}, {100, 100});
    auto& child = scene.element("Child", {0, 0}, {10, 10}, parent.getObject());
    // Accepting this would close a loop in which each of the two is the other's ancestor. The call
    // is refused with an error in the log, and the parent stays under the canvas.
    parent.setParent(&child);
    EXPECT_EQ(parent.getObject()->getParent(), scene.canvasObject());
    EXPECT_TRUE(log.contains("its own ancestor", Engine::Log::Type::error));
}

} // namespace

/*
 * Checks how AspectRatioFitter sizes a rectangle: covering the screen or the parent, deriving one
 * axis from the other, fitting inside the parent, and refusing a ratio of zero. Each test builds
 * its own UiScene, adds the fitter to an element and reads back the size or the ratio. A layout
 * rebuild is forced where the result depends on a layout pass.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "support/LogCapture.h"
#include "support/UiScene.h"

#include <gtest/gtest.h>

namespace {

using Engine::Vector2;
using Engine::UI::AspectRatioFitter;
using TestSupport::UiScene;

TEST(AspectRatioFitter, ABackgroundCoversTheScreenKeepingItsProportions) {
    struct Case {
        int width;
        int height;
        Vector2 expected;
    };
    // A 1080x1920 picture (0.5625) on a frame over the whole screen, in canvas units: the layout
    // stays 1080x1920 and the frame takes the bands beside it too.
    const float wide = 1920.0f * 1920.0f / 1080.0f;
    // At 1920x1080 the scale is 0.5625, so the screen is 1920 / 0.5625 = 3413.3 units wide, and a
    // picture covering that width is 3413.3 / 0.5625 = 6068.1 high. At 1080x2340 the height
    // decides: 2340 * 0.5625 = 1316.25 wide.
    const Case cases[] = {{1080, 1920, {1080, 1920}}, {1080, 2340, {2340 * 0.5625f, 2340}}, {1920, 1080, {wide, wide / 0.5625f}}};
    for (const auto& c : cases) {
        UiScene scene(c.width, c.height);
        auto& frame = UiScene::element("Frame", scene.canvasObject(), {0, 0}, {1, 1}, {}, {});
        frame.getObject()->addComponent<AspectRatioFitter>()->setAspectMode(AspectRatioFitter::AspectMode::envelopeScreen);
        // The 10x10 start size must not survive: the fitter takes both sides from the frame.
        auto& picture = UiScene::element("Picture", frame.getObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {10, 10});
        auto fitter = picture.getObject()->addComponent<AspectRatioFitter>();
        fitter->setAspectRatio(1080.0f / 1920.0f);
        fitter->setAspectMode(AspectRatioFitter::AspectMode::envelopeParent);
        scene.canvasRect().forceRebuildLayoutImmediate();
        // Corners 0 and 2 are opposite ones, expected at the origin and at the full screen size in
        // pixels.
        const auto corners = frame.getWorldCorners();
        EXPECT_NEAR(corners[0].x, 0.0f, 0.05f) << c.width << "x" << c.height;
        EXPECT_NEAR(corners[0].y, 0.0f, 0.05f) << c.width << "x" << c.height;
        EXPECT_NEAR(corners[2].x, static_cast<float>(c.width), 0.05f) << c.width << "x" << c.height;
        EXPECT_NEAR(corners[2].y, static_cast<float>(c.height), 0.05f) << c.width << "x" << c.height;
        EXPECT_NEAR(picture.getSize().x, c.expected.x, 0.5f) << c.width << "x" << c.height;
        EXPECT_NEAR(picture.getSize().y, c.expected.y, 0.5f) << c.width << "x" << c.height;
        EXPECT_NEAR(picture.getLocalPosition().x, 0, 0.01f);
    }
}

TEST(AspectRatioFitter, TheHeightControlsTheWidthAfterALayoutPass) {
    UiScene scene;
    auto& icon = scene.element("Icon", {0, 0}, {10, 80});
    auto fitter = icon.getObject()->addComponent<AspectRatioFitter>();
    fitter->setAspectMode(AspectRatioFitter::AspectMode::heightControlsWidth);
    fitter->setAspectRatio(2.0f);
    // 80 high times 2 gives 160 wide, already before any forced rebuild.
    EXPECT_EQ(icon.getSize(), (Vector2{160, 80}));
    // The height is changed behind the fitter's back, and the rebuild brings the width along: 50 *
    // 2 = 100.
    icon.setSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::vertical, 50);
    icon.forceRebuildLayoutImmediate();
    EXPECT_EQ(icon.getSize(), (Vector2{100, 50}));
    // Now the width leads, and 100 / 2 = 50 leaves the size as it was.
    fitter->setAspectMode(AspectRatioFitter::AspectMode::widthControlsHeight);
    EXPECT_EQ(icon.getSize(), (Vector2{100, 50}));
    fitter->setAspectMode(AspectRatioFitter::AspectMode::fitInParent);
    // The parent is 1080 units wide, and 1080 / 2 = 540 fits into its height.
    EXPECT_EQ(icon.getSize(), (Vector2{1080, 540}));
}

TEST(AspectRatioFitter, ARatioOfZeroIsRefused) {
    UiScene scene;
    TestSupport::LogCapture log;
    auto& icon = scene.element("Icon", {0, 0}, {10, 80});
    auto fitter = icon.getObject()->addComponent<AspectRatioFitter>();
    fitter->setAspectRatio(0.0f);
    // The refused value leaves the ratio at 1 and is reported as an error.
    EXPECT_EQ(fitter->getAspectRatio(), 1.0f);
    EXPECT_TRUE(log.contains("aspect ratio", Engine::Log::Type::error));
}

} // namespace

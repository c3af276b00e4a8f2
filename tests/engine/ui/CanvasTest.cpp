#include "engine/ui/Canvas.h"

#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "support/SettingsOverride.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Engine::Vector2;
using Engine::UI::Canvas;

// A screen in pixels, the layout rule the settings give, and the layout it makes.
struct Layout {
    int screenWidth;
    int screenHeight;
    float layoutWidth;
    float layoutMinHeight;
    float scale;
    Vector2 size;
};

class CanvasLayouts : public ::testing::TestWithParam<Layout> {};

TEST_P(CanvasLayouts, TheSettingsRuleGivesTheLayoutsScaleAndSize) {
    const Layout c = GetParam();
    TestSupport::SettingsOverride rule([&](Engine::Settings& s) {
        s.screenWidth = c.screenWidth;
        s.screenHeight = c.screenHeight;
        s.layoutWidth = c.layoutWidth;
        s.layoutMinHeight = c.layoutMinHeight;
    });
    Engine::Host host;
    auto object = Canvas::create("Canvas");
    const Canvas& canvas = *object->getComponent<Canvas>();
    EXPECT_NEAR(canvas.getScaleFactor(), c.scale, 1e-5f);
    EXPECT_NEAR(canvas.getLayoutSize().x, c.size.x, 1e-3f);
    EXPECT_NEAR(canvas.getLayoutSize().y, c.size.y, 1e-3f);
    const auto& rect = *Engine::UI::RectTransform::of(object);
    EXPECT_EQ(rect.getSizeDelta(), canvas.getLayoutSize());
    // The screen rectangle holds the whole screen, whatever the layout leaves beside it.
    EXPECT_NEAR(canvas.getScreenRect().width * c.scale, static_cast<float>(c.screenWidth), 1e-2f);
    EXPECT_NEAR(canvas.getScreenRect().height * c.scale, static_cast<float>(c.screenHeight), 1e-2f);
    host.shutdown();
}

INSTANTIATE_TEST_SUITE_P(Rules, CanvasLayouts,
                         ::testing::Values(
                             // No rule: the screen's own pixels.
                             Layout{800, 600, 0.0f, 0.0f, 1.0f, {800.0f, 600.0f}},
                             // A width alone: scaled to it, as high as the screen at that width.
                             Layout{540, 1170, 1080.0f, 0.0f, 0.5f, {1080.0f, 2340.0f}},
                             Layout{1920, 1080, 1080.0f, 0.0f, 1920.0f / 1080.0f, {1080.0f, 607.5f}},
                             // A width and a least height: taller screens grow it, wider ones pillarbox it.
                             Layout{1080, 1920, 1080.0f, 1920.0f, 1.0f, {1080.0f, 1920.0f}},
                             Layout{1080, 2340, 1080.0f, 1920.0f, 1.0f, {1080.0f, 2340.0f}},
                             Layout{1920, 1080, 1080.0f, 1920.0f, 0.5625f, {1080.0f, 1920.0f}},
                             Layout{1071, 1904, 1080.0f, 1920.0f, 1071.0f / 1080.0f, {1080.0f, 1920.0f}}));

} // namespace

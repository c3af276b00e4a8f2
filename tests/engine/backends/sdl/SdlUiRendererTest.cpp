#include "engine/anim/SkeletonAnimation.h"
#include "engine/backends/sdl/OffscreenPlatform.h"
#include "engine/core/Host.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/SdlTestDrivers.h"
#include "support/SettingsOverride.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using Engine::Color;

bool near(Color a, Color b, float tolerance = 0.03f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string text(Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

TEST(SdlUiRenderer, GroupAlphaRendererAlphaTintAndColourMultiply) {
    TestSupport::useHeadlessSdlDrivers();
    TestSupport::SettingsOverride screen([](Engine::Settings& s) {
        s.screenWidth = 108;
        s.screenHeight = 192;
    });
    auto created = Engine::OffscreenPlatform::create(108, 192);
    ASSERT_TRUE(created);
    auto* platform = created.get();
    Engine::Host host(std::move(created));
    auto canvas = Engine::UI::Canvas::create();
    auto group = Engine::UI::RectTransform::createObject("Group", canvas);
    Engine::UI::RectTransform::of(group)->setSizeDelta({1080.0f, 1920.0f});
    group->addComponent<Engine::UI::CanvasGroup>()->setAlpha(0.5f);
    auto element = Engine::UI::RectTransform::createObject("Element", group);
    Engine::UI::RectTransform::of(element)->setSizeDelta({1080.0f, 1920.0f});
    auto image = element->addComponent<Engine::UI::Image>();
    image->setColor({1.0f, 1.0f, 1.0f, 0.5f});
    image->canvasRenderer()->setAlpha(0.8f);
    image->canvasRenderer()->setColor({1.0f, 0.5f, 1.0f});
    platform->setDrawsEveryFrame(true);
    host.step(0.1f);
    // Over the black clear colour: 0.5 x 0.5 x 0.8 = 0.2 of the tinted white.
    Color c = platform->getPixel(54, 96);
    EXPECT_NEAR(c.r, 0.2f, 0.01f);
    EXPECT_NEAR(c.g, 0.1f, 0.01f);
    EXPECT_NEAR(c.b, 0.2f, 0.01f);
    group->setActive(false);
    host.step(0.1f);
    EXPECT_NEAR(platform->getPixel(54, 96).r, 0.0f, 0.01f);
}

TEST(SdlUiRenderer, ASkeletonWithASpriteStripShowsTheFrameOfItsAnimationsTime) {
    TestSupport::useHeadlessSdlDrivers();
    TestSupport::SettingsOverride screen([](Engine::Settings& s) {
        s.screenWidth = 1080;
        s.screenHeight = 1920;
    });
    auto created = Engine::OffscreenPlatform::create(1080, 1920);
    ASSERT_TRUE(created);
    auto* platform = created.get();
    Engine::Host host(std::move(created));
    auto canvas = Engine::UI::Canvas::create();
    auto object = Engine::UI::RectTransform::createObject("Chest", canvas);
    auto skeleton = object->addComponent<Engine::Anim::SkeletonAnimation>();
    // The test pattern as a strip of two frames: red over blue, then green over white.
    skeleton->setSkeletonData(Engine::Anim::SkeletonData::parse(
        R"({"width": 200, "height": 400, "sprite": "Sprites/Engine/TestPattern", "frameCount": 2,
            "animations": [{"name": "open", "duration": 1.0, "frames": [0, 1]}]})",
        "Chest"));
    skeleton->setStartingAnimation("open", false);
    platform->setDrawsEveryFrame(true);
    host.step(0.25f);
    // The skeleton is centred on the pivot, the middle of the screen: its upper half at y 860.
    EXPECT_TRUE(near(platform->getPixel(540, 860), {0.90f, 0.16f, 0.16f})) << text(platform->getPixel(540, 860));
    host.step(0.5f);
    EXPECT_TRUE(near(platform->getPixel(540, 860), {0.16f, 0.78f, 0.24f})) << text(platform->getPixel(540, 860));
    EXPECT_TRUE(near(platform->getPixel(540, 1060), {0.96f, 0.96f, 0.96f})) << text(platform->getPixel(540, 1060));
}

TEST(SdlUiRenderer, ATextsOutlineRimsItsGlyphsInTheOutlineColour) {
    TestSupport::useHeadlessSdlDrivers();
    TestSupport::SettingsOverride screen([](Engine::Settings& s) {
        s.screenWidth = 540;
        s.screenHeight = 960;
    });
    auto created = Engine::OffscreenPlatform::create(540, 960);
    ASSERT_TRUE(created);
    auto* platform = created.get();
    Engine::Host host(std::move(created));
    auto canvas = Engine::UI::Canvas::create();
    auto object = Engine::UI::RectTransform::createObject("Letter", canvas);
    Engine::UI::RectTransform::of(object)->setSizeDelta({1080.0f, 1920.0f});
    auto text = object->addComponent<Engine::UI::Text>();
    text->setFontSize(600.0f);
    text->setHorizontalAlignment(Engine::TextLayout::HorizontalAlignment::center);
    text->setVerticalAlignment(Engine::TextLayout::VerticalAlignment::middle);
    text->setColor(Color::white());
    text->setText("O");
    platform->setDrawsEveryFrame(true);
    // Across the middle row: how many pixels show the glyph's white and how many the rim's red.
    auto count = [&] {
        int white = 0, rim = 0;
        for (int x = 0; x < 540; ++x) {
            const Color c = platform->getPixel(x, 480);
            if (near(c, Color::white())) ++white;
            if (near(c, {1.0f, 0.0f, 0.0f})) ++rim;
        }
        return std::pair{white, rim};
    };
    host.step(0.1f);
    const auto plain = count();
    EXPECT_GT(plain.first, 0);
    EXPECT_EQ(plain.second, 0);
    // 5 % of 300 screen pixels: a rim of 15 on each of the ring's four edges along the row.
    text->setOutline({1.0f, 0.0f, 0.0f, 1.0f}, 0.05f);
    host.step(0.1f);
    const auto outlined = count();
    EXPECT_NEAR(outlined.first, plain.first, 2);
    EXPECT_GE(outlined.second, 4 * 12);
    EXPECT_LE(outlined.second, 4 * 17);
}

} // namespace

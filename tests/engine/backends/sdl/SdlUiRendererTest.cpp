#include "engine/anim/SkeletonAnimation.h"
#include "engine/backends/sdl/OffscreenPlatform.h"
#include "engine/backends/sdl/SdlUiRenderer.h"
#include "engine/core/Host.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/SdlTestDrivers.h"
#include "support/SettingsOverride.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::Color;

// The headless SDL drivers and a screen of width x height for the test's length, its canvases
// laid out 1080 units wide and at least 1920 high.
struct HeadlessScreen {
    HeadlessScreen(int width, int height)
        : settings([width, height](Engine::Settings& s) {
              s.screenWidth = width;
              s.screenHeight = height;
              s.layoutWidth = 1080.0f;
              s.layoutMinHeight = 1920.0f;
          }) {
        TestSupport::useHeadlessSdlDrivers();
    }
    TestSupport::SettingsOverride settings;
};

bool near(Color a, Color b, float tolerance = 0.03f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string text(Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

TEST(SdlUiRenderer, GroupAlphaRendererAlphaTintAndColourMultiply) {
    HeadlessScreen screen(108, 192);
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

TEST(SdlUiRenderer, ASlicedSpriteDrawsItsEdgesAtTheirSizeAndStretchesItsMiddle) {
    HeadlessScreen screen(1080, 1920);
    auto created = Engine::OffscreenPlatform::create(1080, 1920);
    ASSERT_TRUE(created);
    auto* platform = created.get();
    Engine::Host host(std::move(created));
    auto canvas = Engine::UI::Canvas::create();
    auto object = Engine::UI::RectTransform::createObject("Bar", canvas);
    Engine::UI::RectTransform::of(object)->setSizeDelta({400.0f, 128.0f});
    auto image = object->addComponent<Engine::UI::Image>();
    // The test pattern, 64 pixels a side: red and green over blue and white, split at 32.
    image->setSprite(Engine::ResourceDatabase::loadSprite("Sprites/Engine/TestPattern"));
    // Sliced across only, its ends twice their pixels at twice the height: 16 and 48 wide.
    image->setBorder({8.0f, 0.0f, 24.0f, 0.0f});
    platform->setDrawsEveryFrame(true);
    host.step(0.1f);
    // The middle (texels 8 to 40) stretches over 336 units: the split lands at 16 + 252.
    const int top = 960 - 32;
    const Color red{0.90f, 0.16f, 0.16f};
    const Color green{0.16f, 0.78f, 0.24f};
    EXPECT_TRUE(near(platform->getPixel(540 - 200 + 250, top), red)) << text(platform->getPixel(540 + 50, top));
    EXPECT_TRUE(near(platform->getPixel(540 - 200 + 290, top), green)) << text(platform->getPixel(540 + 90, top));
    // Filled to half, the bar is 200 long and still ends in its green right end.
    image->setFillAmount(0.5f);
    host.step(0.1f);
    EXPECT_TRUE(near(platform->getPixel(540 - 200 + 190, top), green)) << text(platform->getPixel(540 - 10, top));
    EXPECT_TRUE(near(platform->getPixel(540 - 200 + 80, top), red)) << text(platform->getPixel(540 - 120, top));
}

TEST(SdlUiRenderer, ASkeletonWithASpriteStripShowsTheFrameOfItsAnimationsTime) {
    HeadlessScreen screen(1080, 1920);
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

// Parts side by side, as a sliced picture draws them, at a scale of fractional pixels (a 4:3
// window) meet with no column of the floor between them.
TEST(SdlUiRenderer, PartsSideBySideAtAFractionalScaleLeaveNoGap) {
    HeadlessScreen screen(1200, 1600);
    auto created = Engine::OffscreenPlatform::create(1200, 1600);
    ASSERT_TRUE(created);
    auto* platform = created.get();
    Engine::Host host(std::move(created));
    auto canvas = Engine::UI::Canvas::create();
    constexpr int count = 12;
    constexpr float width = 9.7f;
    constexpr float left = -60.1f;
    for (int i = 0; i < count; ++i) {
        auto part = Engine::UI::RectTransform::createObject("Part" + std::to_string(i), canvas);
        auto* rect = Engine::UI::RectTransform::of(part);
        rect->setPivot({0.0f, 0.5f});
        rect->setAnchoredPosition({left + width * static_cast<float>(i), 0.0f});
        rect->setSizeDelta({width, 200.0f});
        part->addComponent<Engine::UI::Image>()->setColor(Color::white());
    }
    platform->setDrawsEveryFrame(true);
    host.step(0.1f);
    // The layout is scaled by 1600 / 1920 about the screen's middle.
    const float scale = 1600.0f / 1920.0f;
    const int from = static_cast<int>(std::ceil(600.0f + left * scale)) + 1;
    const int to = static_cast<int>(std::floor(600.0f + (left + width * count) * scale)) - 1;
    for (int x = from; x <= to; ++x) {
        EXPECT_TRUE(near(platform->getPixel(x, 800), Color::white())) << "at x " << x << ": " << text(platform->getPixel(x, 800));
    }
}

TEST(SdlUiRenderer, ATextsOutlineRimsItsGlyphsInTheOutlineColour) {
    HeadlessScreen screen(540, 960);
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

// The test pattern sprite at a place, size and colour of the canvas.
struct Pattern {
    Engine::Vector2 position;
    Engine::Vector2 size;
    Color color;
};

template <std::size_t count>
void addPatterns(const std::shared_ptr<Engine::Object>& canvas, const std::shared_ptr<const Engine::Sprite>& sprite,
                 const Pattern (&patterns)[count]) {
    for (const Pattern& p : patterns) {
        auto object = Engine::UI::RectTransform::createObject("Pattern", canvas);
        Engine::UI::RectTransform::of(object)->setAnchoredPosition(p.position);
        Engine::UI::RectTransform::of(object)->setSizeDelta(p.size);
        auto image = object->addComponent<Engine::UI::Image>();
        image->setSprite(sprite);
        image->setColor(p.color);
    }
}

// A software renderer of its own over an RGBA picture, as the offscreen platform draws.
struct Picture {
    explicit Picture(int width, int height, Uint32 format = SDL_PIXELFORMAT_RGBA32)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format)),
          renderer(surface ? SDL_CreateSoftwareRenderer(surface) : nullptr) {
        if (renderer) ui = std::make_unique<Engine::SdlUiRenderer>(renderer);
    }
    ~Picture() {
        ui.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    std::vector<unsigned char> bytes() const {
        SDL_RenderFlush(renderer);
        const auto* p = static_cast<const unsigned char*>(surface->pixels);
        return {p, p + static_cast<std::ptrdiff_t>(surface->pitch) * surface->h};
    }
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<Engine::SdlUiRenderer> ui;
};

// Whether two pictures hold the very same bytes.
::testing::AssertionResult sameBytes(const Picture& drawn, const Picture& expected) {
    const auto a = drawn.bytes();
    const auto b = expected.bytes();
    if (a.size() != b.size()) return ::testing::AssertionFailure() << "sizes " << a.size() << " and " << b.size();
    if (std::memcmp(a.data(), b.data(), a.size()) != 0) return ::testing::AssertionFailure() << "the bytes differ";
    return ::testing::AssertionSuccess();
}

TEST(SdlUiRenderer, SpritesKeptScaledDrawTheVeryPixelsOfAScaleAtEachDraw) {
    HeadlessScreen screen(540, 960);
    Engine::Host host;
    auto pattern = Engine::ResourceDatabase::load<Engine::Sprite>("Sprites/Engine/TestPattern");
    ASSERT_TRUE(pattern);
    auto canvas = Engine::UI::Canvas::create();
    // Grown, shrunk, at half pixels, tinted and translucent, over each other.
    const Pattern cases[] = {{{-101.5f, 203.25f}, {613.0f, 389.0f}, Color::white()},
                          {{85.0f, -40.5f}, {47.0f, 93.0f}, {1.0f, 0.6f, 0.2f, 1.0f}},
                          {{10.25f, 10.75f}, {777.0f, 1201.0f}, {0.3f, 0.9f, 1.0f, 0.45f}}};
    addPatterns(canvas, pattern, cases);
    host.step(0.1f);
    Picture once(540, 960);
    Picture again(540, 960);
    ASSERT_TRUE(once.ui && again.ui);
    once.ui->draw(host.world(), 540, 960);
    for (int i = 0; i < 3; ++i) again.ui->draw(host.world(), 540, 960);
    EXPECT_EQ(once.ui->getScaledTextureCount(), 0);
    EXPECT_EQ(again.ui->getScaledTextureCount(), 3);
    EXPECT_TRUE(sameBytes(again, once));
}

// An opaque picture drawn tinted, at its own size and scaled, is kept with its tint in a copy
// that then draws the very pixels SDL's tinted copy gave; a translucent tint is not kept.
TEST(SdlUiRenderer, AnOpaqueTintedPictureKeptWithItsTintDrawsTheSamePixels) {
    HeadlessScreen screen(1080, 1920);
    Engine::Host host;
    auto pattern = Engine::ResourceDatabase::load<Engine::Sprite>("Sprites/Engine/TestPattern");
    ASSERT_TRUE(pattern);
    auto canvas = Engine::UI::Canvas::create();
    const Pattern cases[] = {{{-300.0f, 0.0f}, {64.0f, 64.0f}, {0.32f, 0.55f, 0.9f, 1.0f}},
                             {{200.0f, 300.0f}, {151.0f, 93.0f}, {0.8f, 0.4f, 0.3f, 1.0f}},
                             {{200.0f, -300.0f}, {64.0f, 64.0f}, {0.8f, 0.4f, 0.3f, 0.5f}}};
    addPatterns(canvas, pattern, cases);
    host.step(0.1f);
    for (Uint32 format : {static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32), static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888)}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        Picture once(1080, 1920, format);
        Picture again(1080, 1920, format);
        ASSERT_TRUE(once.ui && again.ui);
        once.ui->setTargetSurface(once.surface);
        again.ui->setTargetSurface(again.surface);
        once.ui->draw(host.world(), 1080, 1920);
        for (int i = 0; i < 3; ++i) again.ui->draw(host.world(), 1080, 1920);
        EXPECT_EQ(once.ui->getScaledTextureCount(), 0);
        EXPECT_EQ(again.ui->getScaledTextureCount(), 2);
        EXPECT_TRUE(sameBytes(again, once));
    }
}

TEST(SdlUiRenderer, RectanglesBlendedIntoThePictureMatchWhatSdlDrawsByteForByte) {
    HeadlessScreen screen(1080, 1920);
    Engine::Host host;
    auto pattern = Engine::ResourceDatabase::load<Engine::Sprite>("Sprites/Engine/TestPattern");
    ASSERT_TRUE(pattern);
    auto canvas = Engine::UI::Canvas::create();
    const Engine::Vector2 native{static_cast<float>(pattern->getWidth()), static_cast<float>(pattern->getHeight())};
    // At its own size and scaled, white, tinted and faded, over each other and over the edge.
    const Pattern cases[] = {{{-300.0f, 500.0f}, native, Color::white()},
                          {{-250.0f, 420.0f}, native, {0.3f, 0.6f, 0.9f, 1.0f}},
                          {{-200.0f, 380.0f}, native, {1.0f, 1.0f, 1.0f, 0.4f}},
                          {{100.5f, -200.25f}, {301.0f, 157.0f}, {0.9f, 0.5f, 0.1f, 0.7f}},
                          {{520.0f, -940.0f}, native, {0.0f, 0.0f, 0.0f, 0.25f}}};
    addPatterns(canvas, pattern, cases);
    // Glyph pages, tinted and white, with an outline.
    const std::pair<Color, float> texts[] = {{{0.1f, 0.1f, 0.2f, 1.0f}, 0.0f}, {Color::white(), 0.08f}};
    float y = -500.0f;
    for (const auto& [color, outline] : texts) {
        auto object = Engine::UI::RectTransform::createObject("Words", canvas);
        Engine::UI::RectTransform::of(object)->setAnchoredPosition({0.0f, y});
        Engine::UI::RectTransform::of(object)->setSizeDelta({900.0f, 200.0f});
        auto text = object->addComponent<Engine::UI::Text>();
        text->setFontSize(90.0f);
        text->setColor(color);
        if (outline > 0.0f) text->setOutline({0.8f, 0.2f, 0.1f, 0.9f}, outline);
        text->setText("Wolke, ЖУК 123");
        y -= 250.0f;
    }
    host.step(0.1f);
    Picture bySdl(1080, 1920);
    Picture blended(1080, 1920);
    ASSERT_TRUE(bySdl.ui && blended.ui);
    blended.ui->setTargetSurface(blended.surface);
    // Drawn again, the scaled ones come from kept copies.
    for (int i = 0; i < 3; ++i) {
        bySdl.ui->draw(host.world(), 1080, 1920);
        blended.ui->draw(host.world(), 1080, 1920);
    }
    EXPECT_EQ(bySdl.ui->getLastBlendedCount(), 0);
    EXPECT_GT(blended.ui->getLastBlendedCount(), 20);
    EXPECT_TRUE(sameBytes(blended, bySdl));
}

// Opaque pictures, a darkened one over the whole screen among them, are copied rather than
// blended and leave out the clear under them, yet draw the bytes SDL draws.
TEST(SdlUiRenderer, OpaquePicturesCopiedOverTheWholeScreenMatchWhatSdlDrawsByteForByte) {
    HeadlessScreen screen(1080, 1920);
    Engine::Host host;
    auto pattern = Engine::ResourceDatabase::load<Engine::Sprite>("Sprites/Engine/TestPattern");
    ASSERT_TRUE(pattern);
    auto canvas = Engine::UI::Canvas::create();
    const Engine::Vector2 native{static_cast<float>(pattern->getWidth()), static_cast<float>(pattern->getHeight())};
    const Pattern cases[] = {{{0.0f, 0.0f}, {1080.0f, 1920.0f}, {0.45f, 0.45f, 0.5f, 1.0f}},
                             {{-300.0f, 500.0f}, native, Color::white()},
                             {{500.0f, -900.0f}, native, Color::white()},
                             {{-250.0f, 450.0f}, native, {1.0f, 1.0f, 1.0f, 0.4f}}};
    addPatterns(canvas, pattern, cases);
    host.step(0.1f);
    Picture bySdl(1080, 1920);
    Picture copied(1080, 1920);
    ASSERT_TRUE(bySdl.ui && copied.ui);
    copied.ui->setTargetSurface(copied.surface);
    // What the picture held before shows nowhere.
    SDL_FillRect(copied.surface, nullptr, SDL_MapRGBA(copied.surface->format, 255, 0, 255, 128));
    for (int i = 0; i < 3; ++i) {
        bySdl.ui->draw(host.world(), 1080, 1920);
        copied.ui->draw(host.world(), 1080, 1920);
    }
    EXPECT_EQ(copied.ui->getLastCopiedCount(), 3);
    EXPECT_EQ(copied.ui->getLastBlendedCount(), 4);
    EXPECT_TRUE(sameBytes(copied, bySdl));
}

TEST(SdlUiRenderer, AKeptFrameRedrawsOnlyAroundWhatMovedAndMatchesAWholeRedraw) {
    HeadlessScreen screen(270, 480);
    Engine::Host host;
    auto canvas = Engine::UI::Canvas::create();
    auto add = [&](const char* name, Engine::Vector2 position, Engine::Vector2 size, Color color) {
        auto object = Engine::UI::RectTransform::createObject(name, canvas);
        Engine::UI::RectTransform::of(object)->setAnchoredPosition(position);
        Engine::UI::RectTransform::of(object)->setSizeDelta(size);
        object->addComponent<Engine::UI::Image>()->setColor(color);
        return Engine::UI::RectTransform::of(object);
    };
    add("Floor", {0.0f, 0.0f}, {1080.0f, 1920.0f}, {0.2f, 0.3f, 0.5f, 1.0f});
    add("Card", {-200.0f, 300.0f}, {400.0f, 300.0f}, {0.9f, 0.9f, 0.8f, 1.0f});
    auto* hand = add("Hand", {100.0f, -200.0f}, {120.0f, 160.0f}, {1.0f, 0.5f, 0.1f, 0.6f});
    add("Veil", {0.0f, -100.0f}, {600.0f, 200.0f}, {0.0f, 0.0f, 0.0f, 0.3f});
    Picture kept(270, 480);
    Picture whole(270, 480);
    ASSERT_TRUE(kept.ui && whole.ui);
    const SDL_Rect all{0, 0, 270, 480};
    auto frame = [&] {
        host.step(0.1f);
        kept.ui->prepare(host.world(), 270, 480);
        kept.ui->submitRetained(270, 480, false);
        whole.ui->prepare(host.world(), 270, 480);
        whole.ui->submitRetained(270, 480, true);
    };
    auto area = [](const SDL_Rect& r) { return r.w * r.h; };
    frame();
    EXPECT_EQ(area(kept.ui->getLastRedrawn()), area(all));
    for (Engine::Vector2 step : {Engine::Vector2{37.0f, 11.0f}, Engine::Vector2{-90.5f, 240.25f}, Engine::Vector2{0.0f, 0.0f}}) {
        hand->setAnchoredPosition(hand->getAnchoredPosition() + step);
        frame();
        const SDL_Rect box = kept.ui->getLastRedrawn();
        if (step == Engine::Vector2{}) EXPECT_EQ(area(box), 0);
        else {
            EXPECT_GT(area(box), 0);
            EXPECT_LT(area(box), area(all) / 4);
        }
        EXPECT_TRUE(sameBytes(kept, whole)) << "after a step of " << step.x << ", " << step.y;
    }
    // A new element changes the frame's commands: all of it is drawn again.
    add("Badge", {300.0f, 700.0f}, {80.0f, 80.0f}, Color::white());
    frame();
    EXPECT_EQ(area(kept.ui->getLastRedrawn()), area(all));
}

// Drawn in place, a frame redraws around what moved, widened over the sprites SDL scales at
// each draw (here one that grows at every step), and matches a whole redraw byte for byte.
TEST(SdlUiRenderer, AFrameRedrawnInPlaceMatchesAWholeRedrawOverScaledSpritesAndTexts) {
    HeadlessScreen screen(540, 960);
    Engine::Host host;
    auto pattern = Engine::ResourceDatabase::load<Engine::Sprite>("Sprites/Engine/TestPattern");
    ASSERT_TRUE(pattern);
    auto canvas = Engine::UI::Canvas::create();
    auto add = [&](const char* name, Engine::Vector2 position, Engine::Vector2 size, Color color, bool isPattern) {
        auto object = Engine::UI::RectTransform::createObject(name, canvas);
        Engine::UI::RectTransform::of(object)->setAnchoredPosition(position);
        Engine::UI::RectTransform::of(object)->setSizeDelta(size);
        auto image = object->addComponent<Engine::UI::Image>();
        if (isPattern) image->setSprite(pattern);
        image->setColor(color);
        return Engine::UI::RectTransform::of(object);
    };
    add("Floor", {0.0f, 0.0f}, {1080.0f, 1920.0f}, {0.2f, 0.3f, 0.5f, 1.0f}, false);
    // Over the left edge, so never kept scaled: SDL scales it at every draw.
    add("Plate", {-300.5f, 120.25f}, {733.0f, 517.0f}, {1.0f, 0.9f, 0.7f, 0.8f}, true);
    auto* pulse = add("Pulse", {150.0f, -260.0f}, {301.0f, 203.0f}, {0.4f, 1.0f, 0.6f, 0.7f}, true);
    // Wider than its mask, so never kept scaled either.
    auto view = Engine::UI::RectTransform::createObject("View", canvas);
    Engine::UI::RectTransform::of(view)->setAnchoredPosition({60.0f, 300.0f});
    Engine::UI::RectTransform::of(view)->setSizeDelta({700.0f, 300.0f});
    view->addComponent<Engine::UI::RectMask>();
    auto row = Engine::UI::RectTransform::createObject("Row", view);
    Engine::UI::RectTransform::of(row)->setSizeDelta({911.0f, 263.0f});
    auto rowImage = row->addComponent<Engine::UI::Image>();
    rowImage->setSprite(pattern);
    rowImage->setColor({0.9f, 0.6f, 1.0f, 0.75f});
    auto words = Engine::UI::RectTransform::createObject("Words", canvas);
    Engine::UI::RectTransform::of(words)->setAnchoredPosition({0.0f, -40.0f});
    Engine::UI::RectTransform::of(words)->setSizeDelta({900.0f, 200.0f});
    auto text = words->addComponent<Engine::UI::Text>();
    text->setText("SLATE");
    text->setFontSize(150.0f);
    text->setColor({1.0f, 1.0f, 1.0f, 1.0f});
    text->setOutline({0.1f, 0.1f, 0.4f, 1.0f}, 0.06f);
    auto* hand = add("Hand", {-300.0f, 60.0f}, {141.0f, 187.0f}, {1.0f, 0.5f, 0.1f, 0.6f}, true);
    for (Uint32 format : {static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32), static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888)}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        Picture kept(540, 960, format);
        Picture whole(540, 960, format);
        ASSERT_TRUE(kept.ui && whole.ui);
        const SDL_Rect all{0, 0, 540, 960};
        auto area = [](const SDL_Rect& r) { return r.w * r.h; };
        hand->setAnchoredPosition({-300.0f, 60.0f});
        pulse->setSizeDelta({301.0f, 203.0f});
        int smaller = 0;
        for (int step = 0; step < 12; ++step) {
            hand->setAnchoredPosition(hand->getAnchoredPosition() + Engine::Vector2{53.25f, 21.5f});
            if (step == 5 || step == 6) pulse->setSizeDelta(pulse->getSizeDelta() + Engine::Vector2{7.0f, 5.0f});
            host.step(0.1f);
            kept.ui->prepare(host.world(), 540, 960);
            kept.ui->submitInPlace(540, 960, false);
            whole.ui->prepare(host.world(), 540, 960);
            whole.ui->submitInPlace(540, 960, true);
            EXPECT_EQ(area(whole.ui->getLastRedrawn()), area(all));
            if (area(kept.ui->getLastRedrawn()) < area(all) / 2) ++smaller;
            EXPECT_TRUE(sameBytes(kept, whole)) << "at step " << step;
        }
        // Past the first frames and the grown sprite's, what moved is redrawn, not all of it.
        EXPECT_GE(smaller, 7);
    }
}

// With a save-under of the layers that stay still, a hand moving over a text with an outline,
// sprites SDL scales at each draw and a masked row is drawn over a copy of them: the mask's
// clip is in force where the copy ends, a sprite above it grows and a mask above it changes;
// then the masked view moves and the save-under goes and comes back, and a layer at the bottom
// that changes now and then makes it go once and come back lower. Each frame matches a whole
// redraw byte for byte, with the save-under and without.
TEST(SdlUiRenderer, AFrameRedrawnOverASaveUnderOfTheStillLayersMatchesAWholeRedraw) {
    HeadlessScreen screen(270, 480);
    Engine::Host host;
    auto pattern = Engine::ResourceDatabase::load<Engine::Sprite>("Sprites/Engine/TestPattern");
    ASSERT_TRUE(pattern);
    auto canvas = Engine::UI::Canvas::create();
    auto add = [&](const char* name, const std::shared_ptr<Engine::Object>& parent, Engine::Vector2 position,
                   Engine::Vector2 size, Color color, bool isPattern) {
        auto object = Engine::UI::RectTransform::createObject(name, parent);
        Engine::UI::RectTransform::of(object)->setAnchoredPosition(position);
        Engine::UI::RectTransform::of(object)->setSizeDelta(size);
        auto image = object->addComponent<Engine::UI::Image>();
        if (isPattern) image->setSprite(pattern);
        image->setColor(color);
        return object;
    };
    add("Floor", canvas, {0.0f, 0.0f}, {1080.0f, 1920.0f}, {0.2f, 0.3f, 0.5f, 1.0f}, false);
    // Over the left edge, so SDL scales it at every draw.
    add("Plate", canvas, {-300.5f, 120.25f}, {733.0f, 517.0f}, {1.0f, 0.9f, 0.7f, 0.8f}, true);
    auto lamp = add("Lamp", canvas, {200.0f, -500.0f}, {300.0f, 260.0f}, {0.9f, 0.2f, 0.3f, 0.7f}, false)
                    ->getComponent<Engine::UI::Image>();
    auto words = Engine::UI::RectTransform::createObject("Words", canvas);
    Engine::UI::RectTransform::of(words)->setAnchoredPosition({0.0f, -40.0f});
    Engine::UI::RectTransform::of(words)->setSizeDelta({900.0f, 200.0f});
    auto text = words->addComponent<Engine::UI::Text>();
    text->setText("SLATE");
    text->setFontSize(150.0f);
    text->setColor(Color::white());
    text->setOutline({0.1f, 0.1f, 0.4f, 1.0f}, 0.06f);
    // The masked row is wider than its mask, so scaled at every draw; the slider moves in it.
    auto view = Engine::UI::RectTransform::createObject("View", canvas);
    auto* viewRect = Engine::UI::RectTransform::of(view);
    viewRect->setAnchoredPosition({60.0f, 300.0f});
    viewRect->setSizeDelta({700.0f, 300.0f});
    view->addComponent<Engine::UI::RectMask>();
    add("Row", view, {0.0f, 0.0f}, {911.0f, 263.0f}, {0.9f, 0.6f, 1.0f, 0.75f}, true);
    auto* slider = Engine::UI::RectTransform::of(add("Slider", view, {0.0f, 0.0f}, {90.0f, 200.0f}, {0.1f, 0.9f, 0.4f, 0.5f}, false));
    auto frameObject = Engine::UI::RectTransform::createObject("Frame", canvas);
    auto* frameRect = Engine::UI::RectTransform::of(frameObject);
    frameRect->setAnchoredPosition({150.0f, -260.0f});
    frameRect->setSizeDelta({400.0f, 300.0f});
    frameObject->addComponent<Engine::UI::RectMask>();
    auto* pulse = Engine::UI::RectTransform::of(add("Pulse", frameObject, {0.0f, 0.0f}, {301.0f, 203.0f}, {0.4f, 1.0f, 0.6f, 0.7f}, true));
    auto* hand = Engine::UI::RectTransform::of(add("Hand", canvas, {0.0f, 0.0f}, {141.0f, 187.0f}, {1.0f, 0.5f, 0.1f, 0.6f}, true));
    // Saving under or not, and blending the rectangles SDL copies unscaled into the picture or
    // leaving them to SDL, against a whole redraw by SDL alone.
    struct Case {
        Uint32 format;
        bool isSaving;
        bool isBlending;
    };
    const Case cases[] = {{SDL_PIXELFORMAT_RGBA32, true, true},
                          {SDL_PIXELFORMAT_ARGB8888, true, false},
                          {SDL_PIXELFORMAT_ARGB8888, true, true},
                          {SDL_PIXELFORMAT_ARGB8888, false, true}};
    const SDL_Rect all{0, 0, 270, 480};
    auto area = [](const SDL_Rect& r) { return r.w * r.h; };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(SDL_GetPixelFormatName(c.format)) + (c.isSaving ? " saving" : " not saving") +
                     (c.isBlending ? ", blending" : ""));
        Picture kept(270, 480, c.format);
        Picture whole(270, 480, c.format);
        ASSERT_TRUE(kept.ui && whole.ui);
        if (c.isSaving) kept.ui->setInPlaceSurface(kept.surface);
        if (c.isBlending) kept.ui->setTargetSurface(kept.surface);
        viewRect->setAnchoredPosition({60.0f, 300.0f});
        frameRect->setSizeDelta({400.0f, 300.0f});
        pulse->setSizeDelta({301.0f, 203.0f});
        lamp->setColor({0.9f, 0.2f, 0.3f, 0.7f});
        int saved = 0;
        int smaller = 0;
        int savedAfterTheViewMoved = 0;
        int savedOverTheLamp = 0;
        int aboveTheLamp = 0;
        int blended = 0;
        for (int step = 0; step < 220; ++step) {
            // Back and forth over the words, the plate, the masked row and the pulse, and out over the edge.
            const float t = static_cast<float>(step % 40) / 40.0f;
            hand->setAnchoredPosition({-520.0f + 1100.0f * t, 380.0f - 860.0f * t});
            slider->setAnchoredPosition({-420.0f + 25.5f * static_cast<float>(step % 37), 10.0f});
            if (step >= 50 && step < 56) pulse->setSizeDelta(pulse->getSizeDelta() + Engine::Vector2{7.0f, 5.0f});
            if (step == 65) frameRect->setSizeDelta({360.0f, 280.0f});
            if (step == 80) viewRect->setAnchoredPosition({40.0f, 320.0f});
            if (step >= 130 && step % 20 == 10) lamp->setColor({0.2f + 0.001f * static_cast<float>(step), 0.2f, 0.9f, 0.7f});
            host.step(0.1f);
            kept.ui->prepare(host.world(), 270, 480);
            kept.ui->submitInPlace(270, 480, false);
            whole.ui->prepare(host.world(), 270, 480);
            whole.ui->submitInPlace(270, 480, true);
            const int under = kept.ui->getSavedUnderCount();
            blended += kept.ui->getLastBlendedCount();
            if (under > 0) ++saved;
            if (under > 0 && area(kept.ui->getLastRedrawn()) < area(all) / 2) ++smaller;
            if (step == 79) aboveTheLamp = under;
            if (step > 80 && step < 130 && under > 0) ++savedAfterTheViewMoved;
            if (step > 170 && under > 0 && under < aboveTheLamp) ++savedOverTheLamp;
            if (step == 80 || step == 130) {
                EXPECT_EQ(under, 0) << "the layers below changed at step " << step;
            }
            ASSERT_TRUE(sameBytes(kept, whole)) << "at step " << step << " with " << under << " commands saved under";
        }
        if (c.isBlending) {
            EXPECT_GT(blended, 0);
        }
        if (!c.isSaving) {
            EXPECT_EQ(saved, 0);
            continue;
        }
        // Kept from half a second of moves on, again half a second after the view's move, and
        // below the lamp once it changed twice, through its later changes.
        EXPECT_GT(aboveTheLamp, 0);
        EXPECT_GE(savedAfterTheViewMoved, 15);
        EXPECT_EQ(savedOverTheLamp, 49);
        EXPECT_GE(saved, 95);
        EXPECT_GE(smaller, saved / 2);
    }
}

} // namespace

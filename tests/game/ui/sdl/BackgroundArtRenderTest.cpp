#include "engine/core/Object.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/OffscreenScreen.h"
#include "ui/ToolkitBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;

// The first pack's fifth picture as the scenes show it, covering a 1920x1080 window: scaled
// up by 16 / 9 from the art's 1080 pixels of width. Its sun, the highest of the pack's, is a disc
// of 170 art pixels about (540, 1113.6): along its upper left arc, where an edge drawn without smoothing shows its stair
// steps magnified, the edge the screen shows keeps to a smooth curve from row to row.
TEST(BackgroundArtRender, ThePacksArtScaledUpForAWideWindowShowsSmoothEdges) {
    constexpr int width = 1920;
    constexpr int height = 1080;
    TestSupport::OffscreenScreen screen(width, height);
    ASSERT_TRUE(screen.isReady());
    auto* platform = &screen.platform();
    auto& host = screen.host();
    auto canvas = Engine::UI::Canvas::create();
    auto& cover = Game::UI::ToolkitBuilder::screenCover("Background", canvas);
    auto picture = Engine::UI::RectTransform::createObject("Image", cover.getObject());
    auto sprite = Engine::ResourceDatabase::loadSprite("Sprites/Backgrounds/Packs/Dawn/Standard/5");
    ASSERT_TRUE(sprite);
    picture->addComponent<Engine::UI::Image>()->setSprite(sprite);
    auto fitter = picture->addComponent<Engine::UI::AspectRatioFitter>();
    fitter->setAspectMode(Engine::UI::AspectRatioFitter::AspectMode::envelopeParent);
    fitter->setAspectRatio(sprite->getAspect());
    platform->setDrawsEveryFrame(true);
    host.step(0.1f);
    host.step(0.1f);

    // The art, 1080 x 1920, envelopes the window about its middle.
    const float scale = static_cast<float>(width) / 1080.0f;
    const float centreX = static_cast<float>(width) * 0.5f + (540.0f - 540.0f) * scale;
    const float centreY = static_cast<float>(height) * 0.5f + (1113.6f - 960.0f) * scale;
    const float radius = 170.0f * scale;
    auto brightness = [&](int x, int y) {
        const Engine::Color c = platform->getPixel(x, y);
        return c.r + c.g + c.b;
    };
    // Per row, where the edge crosses halfway from the sky left of it to the sun right of it.
    std::vector<float> crossings;
    int lastRow = -1;
    for (float angle = 0.35f; angle <= 0.9f; angle += 0.5f / radius) {
        const int y = static_cast<int>(std::lround(centreY - radius * std::sin(angle)));
        if (y == lastRow) continue;
        lastRow = y;
        const float expected = centreX - std::sqrt(std::max(0.0f, radius * radius - (centreY - static_cast<float>(y)) * (centreY - static_cast<float>(y))));
        const int from = static_cast<int>(expected) - 8;
        const int to = static_cast<int>(expected) + 8;
        const float sky = brightness(from, y);
        const float sun = brightness(to, y);
        ASSERT_GT(sun - sky, 0.3f) << "no sun edge near x " << expected << " on row " << y;
        const float half = 0.5f * (sky + sun);
        float crossing = -1.0f;
        for (int x = from; x < to; ++x) {
            const float a = brightness(x, y);
            const float b = brightness(x + 1, y);
            if (a < half && b >= half) {
                crossing = static_cast<float>(x) + (half - a) / (b - a);
                break;
            }
        }
        ASSERT_GE(crossing, 0.0f) << "row " << y;
        crossings.push_back(crossing);
    }
    ASSERT_GT(crossings.size(), 80u);
    // A smooth curve bends a little from row to row; stair steps of magnified pixels jerk.
    float worst = 0.0f;
    for (std::size_t i = 1; i + 1 < crossings.size(); ++i) {
        worst = std::max(worst, std::abs(crossings[i + 1] - 2.0f * crossings[i] + crossings[i - 1]));
    }
    EXPECT_LT(worst, 0.8f);
}

} // namespace

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Driver.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/OffscreenScreen.h"
#include "ui/Style.h"
#include "ui/ToolkitBuilder.h"
#include "ui/UniversalButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <tuple>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Engine::Color;

// A screen size and a button's size and place on the layout.
using Case = std::tuple<int, int, float, float, float>;

class UniversalButtonRenderTest : public ::testing::TestWithParam<Case> {};

int difference(Color a, Color b) {
    auto byte = [](float c) { return static_cast<int>(std::lround(c * 255.0f)); };
    return std::max({std::abs(byte(a.r) - byte(b.r)), std::abs(byte(a.g) - byte(b.g)), std::abs(byte(a.b) - byte(b.b))});
}

// A green plate is its caps and middle, over their shadow: along the plate's straight run, its
// top edge, its face and the shadow under it are one colour from the left cap's straight end to
// the right one's, across the joins, with no darker or lighter column where two parts meet.
TEST_P(UniversalButtonRenderTest, APlateShowsNoSeamWhereItsPartsMeet) {
    const auto& [screenWidth, screenHeight, buttonWidth, buttonHeight, x] = GetParam();
    TestSupport::OffscreenScreen screen(screenWidth, screenHeight);
    ASSERT_TRUE(screen.isReady());
    auto* platform = &screen.platform();
    auto& host = screen.host();
    auto canvas = Engine::UI::Canvas::create();
    Game::UI::ToolkitBuilder::image(Game::UI::ToolkitBuilder::stretched("Backdrop", canvas), Game::UI::Style::background);
    auto& button = Game::UI::ToolkitBuilder::universalButton(canvas, "Button", {x, 0.0f}, {buttonWidth, buttonHeight}, "", false);
    host.step(0.1f);
    button.init();
    platform->setDrawsEveryFrame(true);
    host.step(0.1f);

    const Engine::UI::Rect box = [&] {
        const auto& rect = *Engine::UI::RectTransform::of(button.getObject());
        const Engine::UI::Rect local = rect.getRect();
        const Engine::Vector3 low = rect.localToWorld({local.xMin(), local.yMin(), 0.0f});
        const Engine::Vector3 high = rect.localToWorld({local.xMax(), local.yMax(), 0.0f});
        return Engine::UI::Rect::fromMinMax({low.x, low.y}, {high.x, high.y});
    }();
    // A cap is half as wide as the plate is high and round over the outer 0.4 of the height:
    // from there to the other cap's round, every row is straight, the joins within.
    const int from = static_cast<int>(std::ceil(box.xMin() + 0.42f * box.height));
    const int to = static_cast<int>(std::floor(box.xMax() - 0.42f * box.height)) - 1;
    ASSERT_LT(from + 4, to);
    // From a few pixels above the plate to the bottom of its shadow.
    const int top = screenHeight - static_cast<int>(std::ceil(box.yMax())) - 3;
    const int bottom = screenHeight - static_cast<int>(std::floor(box.yMin())) + 6;
    for (int y = std::max(0, top); y <= std::min(screenHeight - 1, bottom); ++y) {
        const Color first = platform->getPixel(from, y);
        for (int px = from + 1; px <= to; ++px) {
            ASSERT_LE(difference(platform->getPixel(px, y), first), 2) << "a seam at x " << px << ", y " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, UniversalButtonRenderTest,
                         ::testing::Values(Case{1080, 1920, 500.0f, 150.0f, 0.0f}, Case{1080, 1920, 100.0f, 100.0f, 7.0f},
                                           Case{540, 960, 500.0f, 150.0f, 3.0f}, Case{540, 960, 355.0f, 121.0f, 0.5f},
                                           Case{1200, 1600, 500.0f, 150.0f, 1.3f}, Case{1920, 1080, 460.0f, 130.0f, 0.0f},
                                           Case{1080, 2340, 500.0f, 150.0f, 0.0f}));

} // namespace

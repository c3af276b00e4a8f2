/*
 * Sets the game's layout size in the engine settings and converts between that layout and the real
 * screen. The conversions read the current settings on each call, so they follow a change of
 * screen size, and they take the reference size from the constants, whether or not applyLayout has
 * run.
 */
#include "data/utils/ScreenUtils.h"

#include "data/Constants.h"
#include "engine/core/Settings.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Korvalin::Lumetria::Game::Utils {
namespace {

constexpr float referenceWidth = static_cast<float>(Constants::referenceScreenSize.x);
constexpr float referenceHeight = static_cast<float>(Constants::referenceScreenSize.y);

Engine::Vector2 screenSize() {
    const Engine::Settings& settings = Engine::Settings::get();
    // At least one pixel each way, since getScreenFactor divides by the height.
    return {static_cast<float>(std::max(settings.screenWidth, 1)), static_cast<float>(std::max(settings.screenHeight, 1))};
}

} // namespace

void ScreenUtils::applyLayout(Engine::Settings& settings) {
    settings.layoutWidth = referenceWidth;
    settings.layoutMinHeight = referenceHeight;
}

void ScreenUtils::applyLayout() {
    // Works on a copy and hands it back through set, with the other settings kept as they were.
    Engine::Settings settings = Engine::Settings::get();
    // Exact comparison of floats works here, as applyLayout stores these same constants.
    if (settings.layoutWidth == referenceWidth && settings.layoutMinHeight == referenceHeight) return;
    applyLayout(settings);
    Engine::Settings::set(std::move(settings));
}

Engine::Vector2 ScreenUtils::getScreenFactor() {
    const Engine::Vector2 screen = screenSize();
    const float scale = Engine::UI::Canvas::scaleFor(screen.x, screen.y, referenceWidth, referenceHeight);
    // The scale is pixels per unit, so its inverse is units per pixel. Down, a screen 2400 high
    // gives 1920 / 2400 = 0.8.
    return {1.0f / scale, referenceHeight / screen.y};
}

Engine::Vector2Int ScreenUtils::getSizeInReferenceSpace() {
    const Engine::Vector2 screen = screenSize();
    const Engine::Vector2 size = Engine::UI::Canvas::layoutSizeFor(screen.x, screen.y, referenceWidth, referenceHeight);
    // Rounds up, so that a fraction of a unit at the edge is still covered.
    return {static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y))};
}

} // namespace Korvalin::Lumetria::Game::Utils

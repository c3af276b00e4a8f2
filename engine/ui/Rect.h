#pragma once

#include "engine/core/Math.h"

namespace Engine::UI {

// An axis-aligned rectangle: x and y are its lower-left corner (y grows upwards, as on the
// canvas), so a rectangle's local rect is (-pivot x size, size).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr bool operator==(const Rect&) const = default;

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Lower and left edges inclusive, upper and right exclusive, so neighbours never share a point.
    constexpr bool contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }

    static constexpr Rect fromMinMax(Vector2 lo, Vector2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
};

} // namespace Engine::UI

#pragma once

#include "engine/core/Math.h"

namespace Korvalin::Lumetria::Game::Types {

// A flight path given by four control points.
struct BezierCurve {
    Engine::Vector2 p1;
    Engine::Vector2 p2;
    Engine::Vector2 p3;
    Engine::Vector2 p4;

    constexpr BezierCurve() = default;
    constexpr BezierCurve(Engine::Vector2 p1_, Engine::Vector2 p2_, Engine::Vector2 p3_, Engine::Vector2 p4_)
        : p1(p1_), p2(p2_), p3(p3_), p4(p4_) {}
    constexpr bool operator==(const BezierCurve&) const = default;

    // The point at t, t clamped to [0, 1].
    Engine::Vector2 getPos(float t) const;
};

} // namespace Korvalin::Lumetria::Game::Types

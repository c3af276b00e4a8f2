#pragma once

#include "engine/core/Math.h"

namespace Korvalin::Lumetria::Game::Utils {

// Points on cubic Bezier curves, used for flying letters and coins.
class BezierCurveUtils {
public:
    BezierCurveUtils() = delete;

    // The point at t, t clamped to [0, 1] first (p1 at 0, p4 at 1), by repeated interpolation.
    static Engine::Vector2 getPos(Engine::Vector2 p1, Engine::Vector2 p2, Engine::Vector2 p3, Engine::Vector2 p4,
                                  float t);
};

} // namespace Korvalin::Lumetria::Game::Utils

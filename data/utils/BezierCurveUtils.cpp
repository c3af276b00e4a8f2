/*
 * Evaluates a cubic curve by interpolating between its control points in three rounds, until one
 * point is left.
 */
#include "data/utils/BezierCurveUtils.h"

#include <algorithm>

namespace Korvalin::Lumetria::Game::Utils {

using Engine::Vector2;

Vector2 BezierCurveUtils::getPos(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Four points become three, then two, then one. With 0, 0, 1, 1 on an axis and t = 0.5: 0,
    // 0.5, 1, then 0.25, 0.75, then 0.5.
    Vector2 a = Vector2::lerp(p1, p2, t);
    Vector2 b = Vector2::lerp(p2, p3, t);
    Vector2 c = Vector2::lerp(p3, p4, t);
    Vector2 ab = Vector2::lerp(a, b, t);
    Vector2 bc = Vector2::lerp(b, c, t);
    return Vector2::lerp(ab, bc, t);
}

} // namespace Korvalin::Lumetria::Game::Utils

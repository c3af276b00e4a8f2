/*
 * Evaluates the curve by passing its four control points, in order, to BezierCurveUtils.
 */
#include "data/types/BezierCurve.h"

#include "data/utils/BezierCurveUtils.h"

namespace Korvalin::Lumetria::Game::Types {

Engine::Vector2 BezierCurve::getPos(float t) const { return Utils::BezierCurveUtils::getPos(p1, p2, p3, p4, t); }

} // namespace Korvalin::Lumetria::Game::Types

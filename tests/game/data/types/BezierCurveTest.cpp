/*
 * Checks a cubic curve at its two ends, at two inner points and for t outside 0 to 1, where it
 * stays on the nearer end point.
 */
#include "data/types/BezierCurve.h"

#include <gtest/gtest.h>

using Engine::Vector2;
using Korvalin::Lumetria::Game::Types::BezierCurve;

namespace {

void expectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

const BezierCurve curve({0.0f, 0.0f}, {0.0f, 100.0f}, {100.0f, 100.0f}, {100.0f, 0.0f});

TEST(BezierCurve, RunsFromTheFirstToTheLastControlPoint) {
    expectNear(curve.getPos(0.0f), {0.0f, 0.0f});
    expectNear(curve.getPos(1.0f), {100.0f, 0.0f});
    // (1-t)^3 p1 + 3(1-t)^2 t p2 + 3(1-t) t^2 p3 + t^3 p4
    expectNear(curve.getPos(0.5f), {50.0f, 75.0f});
    // The weights are 0.421875, 0.421875, 0.140625 and 0.015625, so x = 14.0625 + 1.5625 and y =
    // 42.1875 + 14.0625.
    expectNear(curve.getPos(0.25f), {15.625f, 56.25f});
}

TEST(BezierCurve, ClampsTOutsideTheCurve) {
    expectNear(curve.getPos(-0.5f), {0.0f, 0.0f});
    expectNear(curve.getPos(3.0f), {100.0f, 0.0f});
}

} // namespace

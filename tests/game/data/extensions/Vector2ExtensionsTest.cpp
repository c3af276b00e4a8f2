/*
 * Checks rotation of a vector by degrees, where the last argument picks counterclockwise (true) or
 * clockwise (false). Results are compared per axis with a tolerance, since sine and cosine leave
 * rounding errors.
 */
#include "data/extensions/Vector2Extensions.h"

#include <gtest/gtest.h>

using Engine::Vector2;
using Korvalin::Lumetria::Game::Extensions::Vector2Extensions;

namespace {

void expectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

TEST(Vector2Extensions, RotatesCounterclockwiseOrClockwiseByDegrees) {
    expectNear(Vector2Extensions::rotate({1.0f, 0.0f}, 90.0f, true), {0.0f, 1.0f});
    expectNear(Vector2Extensions::rotate({1.0f, 0.0f}, 90.0f, false), {0.0f, -1.0f});
    expectNear(Vector2Extensions::rotate({0.0f, 2.0f}, 180.0f, true), {0.0f, -2.0f});
    // Clockwise by 45 degrees gives x = (3 + 4) / √2 and y = (4 - 3) / √2; a counterclockwise turn
    // by -45 must agree.
    expectNear(Vector2Extensions::rotate({3.0f, 4.0f}, 45.0f, false), {4.9497475f, 0.7071068f});
    expectNear(Vector2Extensions::rotate({3.0f, 4.0f}, -45.0f, true), {4.9497475f, 0.7071068f});
}

} // namespace

/*
 * Turns a vector by the standard plane rotation: (1, 0) by 90 degrees gives about (0, 1)
 * counterclockwise and about (0, -1) clockwise.
 */
#include "data/extensions/Vector2Extensions.h"

#include <cmath>
#include <numbers>

namespace Korvalin::Lumetria::Game::Extensions {

Engine::Vector2 Vector2Extensions::rotate(Engine::Vector2 vector, float angle, bool isCounterclockwise) {
    float a = (isCounterclockwise ? angle : -angle) * (std::numbers::pi_v<float> / 180.0f);
    float c = std::cos(a);
    float s = std::sin(a);
    return {vector.x * c - vector.y * s, vector.x * s + vector.y * c};
}

} // namespace Korvalin::Lumetria::Game::Extensions

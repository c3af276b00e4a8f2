#pragma once

#include "engine/core/Math.h"

namespace Korvalin::Lumetria::Game::Extensions {

// Vector helpers the letter ring and the flying effects share.
class Vector2Extensions {
public:
    Vector2Extensions() = delete;

    // The vector turned about the axis perpendicular to the screen by angle degrees,
    // counterclockwise when isCounterclockwise is true, clockwise otherwise.
    static Engine::Vector2 rotate(Engine::Vector2 vector, float angle, bool isCounterclockwise);
};

} // namespace Korvalin::Lumetria::Game::Extensions

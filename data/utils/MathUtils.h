#pragma once

#include "engine/core/Math.h"

namespace Korvalin::Lumetria::Game::Utils {

// Small arithmetic of the layouts: page counts and reference units to screen pixels.
class MathUtils {
public:
    MathUtils() = delete;

    // a / b truncated toward zero, plus 1 when a remainder is left (the ceiling for positive
    // a and b). Throws std::invalid_argument for b = 0 and std::overflow_error when the
    // quotient does not fit an int.
    static int divideAndRoundUp(int a, int b);

    // Reference units to screen pixels, through ScreenUtils::getScreenFactor.
    static Engine::Vector2 localPosToScreen(Engine::Vector2 pos);
    static float localXToScreen(float value);
    static float localYToScreen(float value);
};

} // namespace Korvalin::Lumetria::Game::Utils

/*
 * Does the layouts' rounding division and turns reference units into pixels by the factor of the
 * current screen.
 */
#include "data/utils/MathUtils.h"

#include "data/utils/ScreenUtils.h"

#include <limits>
#include <stdexcept>

namespace Korvalin::Lumetria::Game::Utils {

int MathUtils::divideAndRoundUp(int a, int b) {
    if (b == 0) throw std::invalid_argument("MathUtils::divideAndRoundUp: division by zero");
    // The lowest int has no positive counterpart, so this division would be undefined.
    if (b == -1 && a == std::numeric_limits<int>::min())
        throw std::overflow_error("MathUtils::divideAndRoundUp: quotient out of range");
    // 7 by 3 gives 2 + 1 = 3, and 6 by 3 stays 2. Testing the remainder avoids adding to a, which
    // could overflow.
    return a / b + (a % b != 0 ? 1 : 0);
}

Engine::Vector2 MathUtils::localPosToScreen(Engine::Vector2 pos) {
    // The factor is units per pixel, hence the division: at 2, 100 units are 50 pixels.
    Engine::Vector2 factor = ScreenUtils::getScreenFactor();
    return {pos.x / factor.x, pos.y / factor.y};
}

float MathUtils::localXToScreen(float value) { return value / ScreenUtils::getScreenFactor().x; }

float MathUtils::localYToScreen(float value) { return value / ScreenUtils::getScreenFactor().y; }

} // namespace Korvalin::Lumetria::Game::Utils

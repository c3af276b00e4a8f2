#include "data/utils/ScreenUtils.h"

#include "data/Constants.h"
#include "engine/core/Settings.h"

#include <cstdint>

namespace Korvalin::Lumetria::Game::Utils {

namespace {

// Ceiling of a / b for positive b and non-negative a, without rounding error.
int ceilDiv(std::int64_t a, std::int64_t b) { return static_cast<int>((a + b - 1) / b); }

} // namespace

Engine::Vector2 ScreenUtils::getScreenFactor() {
    const Engine::Settings& settings = Engine::Settings::get();
    return {static_cast<float>(Constants::referenceScreenSize.x) / static_cast<float>(settings.screenWidth),
            static_cast<float>(Constants::referenceScreenSize.y) / static_cast<float>(settings.screenHeight)};
}

Engine::Vector2Int ScreenUtils::getSizeInReferenceSpace() {
    const Engine::Settings& settings = Engine::Settings::get();
    // Integer arithmetic: in single precision some widths (1071 px, for one) came out as 1081.
    const std::int64_t reference = Constants::referenceScreenSize.x;
    return {ceilDiv(reference * settings.screenWidth, settings.screenWidth),
            ceilDiv(reference * settings.screenHeight, settings.screenWidth)};
}

} // namespace Korvalin::Lumetria::Game::Utils

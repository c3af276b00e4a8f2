#include "data/utils/ScreenUtils.h"

#include "data/Constants.h"
#include "engine/core/Settings.h"
#include "engine/ui/Canvas.h"

namespace Korvalin::Lumetria::Game::Utils {

Engine::Vector2 ScreenUtils::getScreenFactor() {
    const Engine::Settings& settings = Engine::Settings::get();
    const float scale =
        Engine::UI::Canvas::scaleFor(static_cast<float>(settings.screenWidth), static_cast<float>(settings.screenHeight));
    return {1.0f / scale, 1.0f / scale};
}

Engine::Vector2Int ScreenUtils::getSizeInReferenceSpace() { return Constants::referenceScreenSize; }

} // namespace Korvalin::Lumetria::Game::Utils

#pragma once

#include "engine/core/Math.h"

namespace Korvalin::Lumetria::Game::Utils {

// Converts between the 1080 x 1920 reference screen the layouts are made for and the real one.
class ScreenUtils {
public:
    ScreenUtils() = delete;

    // Reference units per screen pixel on both axes: the layout keeps its proportions, scaled by
    // the smaller of screen width / 1080 and screen height / 1920.
    static Engine::Vector2 getScreenFactor();
    // The layout in reference units, 1080 x 1920 on every screen: a window of other proportions
    // shows the background beside it rather than a wider or taller layout.
    static Engine::Vector2Int getSizeInReferenceSpace();
};

} // namespace Korvalin::Lumetria::Game::Utils

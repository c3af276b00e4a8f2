#pragma once

#include "engine/core/Math.h"

namespace Korvalin::Lumetria::Game::Utils {

// Converts between the 1080 x 1920 reference screen the layouts are made for and the real one.
class ScreenUtils {
public:
    ScreenUtils() = delete;

    // (1080 / screen width, 1920 / screen height), screen sizes in pixels: reference units per pixel.
    static Engine::Vector2 getScreenFactor();
    // The screen in reference units scaled to the reference width: (1080, screen height x
    // 1080 / screen width), each rounded up. Computed exactly, so a screen of the reference
    // proportions always gives 1080 x 1920.
    static Engine::Vector2Int getSizeInReferenceSpace();
};

} // namespace Korvalin::Lumetria::Game::Utils

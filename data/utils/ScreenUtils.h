#pragma once

#include "engine/core/Math.h"

namespace Engine {
struct Settings;
}

namespace Korvalin::Lumetria::Game::Utils {

// Converts between the reference screen the layouts are made for (1080 wide, at least 1920
// high) and the real one.
class ScreenUtils {
public:
    ScreenUtils() = delete;

    // Gives the settings the game's layout rule: canvases 1080 units wide and at least 1920
    // high, taller on taller screens, pillarboxed on wider ones.
    static void applyLayout(Engine::Settings& settings);
    // The same on the current settings (the running host's).
    static void applyLayout();

    // Reference units per screen pixel: across, as the layout is scaled; down, the reference
    // height over the screen's (on a taller screen the same share of its height is more
    // pixels). Where the layout is pillarboxed the two are the same.
    static Engine::Vector2 getScreenFactor();
    // The layout in reference units: 1080 wide, as high as the screen at that width but never
    // less than 1920 (a window wider than the layout shows the background beside it).
    static Engine::Vector2Int getSizeInReferenceSpace();
};

} // namespace Korvalin::Lumetria::Game::Utils

#pragma once

#include <string>

namespace Lumetria::App {

// The scene the headless screenshot and the window run draw to check the renderer: a sprite image
// ("Picture", four coloured quadrants), an angled two-colour gradient ("Gradient"), a square
// turned by 45 degrees ("Diamond"), a mesh ring ("Ring"), rich text in Cyrillic and Latin
// fading in through the game's stock "Show" clip ("Caption"), a masked scroll list scrolled half way
// ("List" with rows "List/Viewport/Content/Row0".."Row9") and a skeleton placeholder
// ("Loader"), all on the canvas "Canvas" over a dark background. A click on the picture fades
// the caption out, the next one in again (and says so in the log).
class RenderTestScene {
public:
    static constexpr const char* name = "RenderTest";
    static constexpr const char* caption = "<b>Люметрия</b> <color=#FF8800>Lumetria</color>";
    static constexpr int rowCount = 10;

    // Builds the scene's objects in the world's current scene.
    static void build();
};

} // namespace Lumetria::App

#pragma once

#include "engine/ui/Image.h"

namespace Korvalin::Lumetria::Game::Utils {

// Sizing pictures to their sprites.
class ImageUtils {
public:
    // Makes the image width wide and as high as its sprite's proportions ask; an image without
    // a sprite (or with an empty one) is left as it is, with a logged error.
    static void fillInProportionToWidth(Engine::UI::Image& image, float width);
};

} // namespace Korvalin::Lumetria::Game::Utils

/*
 * Resizes an image to a wanted width with its sprite's proportions kept.
 */
#include "data/utils/ImageUtils.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace Korvalin::Lumetria::Game::Utils {

void ImageUtils::fillInProportionToWidth(Engine::UI::Image& image, float width) {
    const auto& sprite = image.getSprite();
    // The width is the divisor below, so an empty sprite has to stop here.
    if (!sprite || sprite->getWidth() <= 0) {
        Engine::Log::error("Utils.ImageUtils.fillInProportionToWidth(): \"" + image.object()->getName() + "\" has no sprite to size by");
        return;
    }
    // One factor scales both sides: a 200 by 100 sprite at width 300 gives 1.5 and a size of 300
    // by 150.
    float factor = width / static_cast<float>(sprite->getWidth());
    image.rectTransform()->setSize({static_cast<float>(sprite->getWidth()) * factor, static_cast<float>(sprite->getHeight()) * factor});
}

} // namespace Korvalin::Lumetria::Game::Utils

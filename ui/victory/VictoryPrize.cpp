/*
 * Fills a prize tile with its icon and count; the count's font size is set in onStart, and setData
 * leaves it alone.
 */
#include "ui/victory/VictoryPrize.h"

#include "data/Constants.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace Korvalin::Lumetria::Game::UI::Victory {

void VictoryPrize::onStart() {
    EmergenceAndDisappearance::onStart();
    // The count's font follows the height its layout gives it.
    auto* textRect = Engine::UI::RectTransform::of(parts_.uiTextCount->getObject());
    // The size is read right after this, so a pending layout would otherwise give a stale height.
    textRect->forceRebuildLayoutImmediate();
    parts_.uiTextCount->setFontSize(textRect->getSize().y / Constants::fontSizeFactor);
}

void VictoryPrize::setData(std::shared_ptr<const Engine::Sprite> sprite, int count) {
    // A null or zero-height sprite leaves the fitter's previous ratio; 100 by 200 gives 0.5, which
    // integer division would cut to 0.
    if (sprite && sprite->getHeight() > 0) {
        parts_.uiAspectRatioFitterIcon->setAspectRatio(static_cast<float>(sprite->getWidth()) /
                                                       static_cast<float>(sprite->getHeight()));
    }
    // The move comes last because the ratio above still reads the sprite.
    parts_.uiImageIcon->setSprite(std::move(sprite));
    parts_.uiTextCount->setText("x " + std::to_string(count));
}

} // namespace Korvalin::Lumetria::Game::UI::Victory

/*
 * Passes a sprite to the block's image, at a show if isSetSprite asks for it and otherwise when a
 * caller sets one; without an image nothing happens.
 */
#include "ui/universalimage/UniversalImage.h"

#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"

namespace Korvalin::Lumetria::Game::UI::UniversalImage {

void UniversalImage::initShow() {
    if (parts_.isSetSprite) setSprite(parts_.uiSprite);
}

void UniversalImage::setSprite(std::shared_ptr<const Engine::Sprite> sprite) {
    if (parts_.uiImage) parts_.uiImage->setSprite(std::move(sprite));
}

} // namespace Korvalin::Lumetria::Game::UI::UniversalImage

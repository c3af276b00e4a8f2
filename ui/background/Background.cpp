/*
 * Passes the picture, tint and card state on to the engine parts that draw them; the image itself
 * holds the sprite, so getSprite reads it back from there.
 */
#include "ui/background/Background.h"

#include "engine/resources/Sprite.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"

namespace Korvalin::Lumetria::Game::UI::Background {

void Background::setSprite(std::shared_ptr<const Engine::Sprite> sprite) {
    if (!checkAlive("Background::setSprite")) return;
    parts_.uiImage->setSprite(sprite);
    // An image without a picture would draw a white rectangle.
    parts_.uiImage->setEnabled(sprite != nullptr);
    // Returning here keeps a zero height out of the division; a 1920 by 1080 sprite gives about
    // 1.78.
    if (!sprite || sprite->getHeight() <= 0) return;
    parts_.uiAspectRatioFitter->setAspectRatio(static_cast<float>(sprite->getWidth()) / static_cast<float>(sprite->getHeight()));
}

void Background::setColor(Engine::Color color) { parts_.uiImage->setColor(color); }

void Background::setIsCard(bool isCard) {
    isCard_ = isCard;
    // Backdrops are built with neither part, so both are optional.
    if (parts_.uiMask) parts_.uiMask->setEnabled(isCard);
    if (parts_.uiCardEdge) parts_.uiCardEdge->setActive(isCard);
}

const std::shared_ptr<const Engine::Sprite>& Background::getSprite() const { return parts_.uiImage->getSprite(); }

} // namespace Korvalin::Lumetria::Game::UI::Background

/*
 * Runs a hint button whose click is decided by its owner. The click passes the current price to
 * the callback, and the stock and the look change when the callback reports that the hint was
 * used. Disabling swaps or fades the sprites, passes the state on to the badges and locks the
 * input.
 */
#include "puzzle/ui/game/hints/HintButton.h"

#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"

namespace Korvalin::Lumetria::Game::UI::Game {

Engine::Template HintButton::stockTemplate(std::shared_ptr<const Engine::Sprite> icon, float side) {
    return [icon = std::move(icon), side](const std::shared_ptr<Engine::Object>& root) {
        const Face face = buildFace(root, icon, side);
        const StockParts stock = buildStock(root, face.uiImageIcon, side);
        Parts parts;
        parts.uiImageBackground = face.uiImageBackground;
        root->addComponent<HintButton>(face.uiButton, stock, std::move(parts), popEffect(), Settings{});
    };
}

void HintButton::onStart() {
    HintStockButton::onStart();
    // Sprites not given in the parts are taken from the images as built. The looks are put back
    // from them, so this has to run before the first disable.
    if (parts_.uiImageBackground && !parts_.spriteEnabledBackground) {
        parts_.spriteEnabledBackground = parts_.uiImageBackground->getSprite();
    }
    Engine::UI::Image* icon = getStockParts().uiImageIcon;
    if (icon && !parts_.spriteEnabledIcon) parts_.spriteEnabledIcon = icon->getSprite();
}

void HintButton::enable() { setIsEnabled(true); }

void HintButton::disable() { setIsEnabled(false); }

void HintButton::setIsEnabled(bool isEnabled) {
    if (isEnabled_ == isEnabled) return;
    isEnabled_ = isEnabled;
    showLook(parts_.uiImageBackground, parts_.spriteEnabledBackground, parts_.spriteDisabledBackground, isEnabled);
    showLook(getStockParts().uiImageIcon, parts_.spriteEnabledIcon, parts_.spriteDisabledIcon, isEnabled);
    setBadgesEnabled(isEnabled);
    if (isEnabled) unlockInput();
    else lockInput();
}

void HintButton::onClicked() {
    if (!clickedEvent_) return;
    // A refused click leaves the stock as it was.
    if (!clickedEvent_(getPrice())) return;
    takeFromStock();
    applyState();
}

} // namespace Korvalin::Lumetria::Game::UI::Game

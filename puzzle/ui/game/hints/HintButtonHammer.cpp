/*
 * Runs a button that switches between offering the hammer and cancelling it. A click accepted by
 * the owner takes from the stock and shows the cross; the next click undoes that, while
 * resetCancel ends the cancel state without giving anything back. The flag isCancelState_ drives
 * both the click's meaning and the look, so applyState follows its changes.
 */
#include "puzzle/ui/game/hints/HintButtonHammer.h"

#include "engine/resources/ResourceDatabase.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/Style.h"

namespace Korvalin::Lumetria::Game::UI::Game {

Engine::Template HintButtonHammer::stockTemplate(std::shared_ptr<const Engine::Sprite> icon, float side) {
    return [icon = std::move(icon), side](const std::shared_ptr<Engine::Object>& root) {
        const Face face = buildFace(root, icon, side);

        auto cancel = Engine::UI::RectTransform::createObject("Cancel", root);
        auto& cancelRect = *Engine::UI::RectTransform::of(cancel);
        cancelRect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        // The cross is inset from the stretched box: on a side of 100 it is 100 - 40 = 60 wide.
        cancelRect.setSizeDelta({-side * 0.4f, -side * 0.4f});
        auto cross = cancel->addComponent<Engine::UI::Image>();
        cross->setRaycastTarget(false);
        cross->setSprite(Engine::ResourceDatabase::loadSprite(Style::cancelIcon));

        const StockParts stock = buildStock(root, face.uiImageIcon, side);
        root->addComponent<HintButtonHammer>(face.uiButton, stock, cancel.get(), popEffect(), Settings{});
    };
}

void HintButtonHammer::resetCancel() {
    isCancelState_ = false;
    applyState();
}

void HintButtonHammer::onClicked() {
    if (isCancelState_) {
        // A stocked hammer goes back to the stock; a paid one was never paid.
        if (lastCost_ == 0) returnToStock();
        if (cancelClickEvent_) cancelClickEvent_();
        isCancelState_ = false;
        applyState();
        return;
    }
    if (!normalClickEvent_) return;
    // Stored before the callback, so getLastCost is already current inside it, and kept for the
    // cancelling click to tell a stocked hammer from a paid one.
    lastCost_ = getPrice();
    if (!normalClickEvent_(lastCost_)) return;
    takeFromStock();
    isCancelState_ = true;
    applyState();
}

void HintButtonHammer::applyState() {
    if (uiCancel_) uiCancel_->setActive(isCancelState_);
    Engine::UI::Image* icon = getStockParts().uiImageIcon;
    if (icon) icon->object()->setActive(!isCancelState_);
    if (isCancelState_) {
        hideStock();
        return;
    }
    showStock();
}

} // namespace Korvalin::Lumetria::Game::UI::Game

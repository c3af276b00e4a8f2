#include "puzzle/ui/game/hints/HintButtonHammer.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Korvalin::Lumetria::Game::UI::Game {

Engine::Template HintButtonHammer::stockTemplate(std::shared_ptr<const Engine::Sprite> icon, float side) {
    return [icon = std::move(icon), side](const std::shared_ptr<Engine::Object>& root) {
        const Face face = buildFace(root, icon, side);

        auto cancel = Engine::UI::RectTransform::createObject("Cancel", root);
        auto& cancelRect = *Engine::UI::RectTransform::of(cancel);
        cancelRect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        cancelRect.setSizeDelta({0.0f, 0.0f});
        auto cross = cancel->addComponent<Engine::UI::Text>();
        cross->setRaycastTarget(false);
        cross->setText("X");
        cross->setFontSize(side * 0.6f);
        cross->setColor(Engine::Color::white());
        cross->setHorizontalAlignment(Engine::TextLayout::HorizontalAlignment::center);
        cross->setVerticalAlignment(Engine::TextLayout::VerticalAlignment::middle);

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

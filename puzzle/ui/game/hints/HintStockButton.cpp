/*
 * Gives a hint button two faces, chosen by its count: above zero the count badge shows and the
 * icon sits in the middle, otherwise the price tag shows and the icon is raised. The setters store
 * their number and call applyState, which by default leads to showStock, so callers need no
 * refresh of their own. hideStock puts both badges away without touching the numbers.
 */
#include "puzzle/ui/game/hints/HintStockButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/ui/game/hints/HintBadge.h"

#include <initializer_list>

namespace Korvalin::Lumetria::Game::UI::Game {

HintStockButton::StockParts HintStockButton::buildStock(const std::shared_ptr<Engine::Object>& root,
                                                        Engine::UI::Image* uiImageIcon, float side) {
    auto cost = Engine::instantiate(HintBadge::stockTemplate(HintBadge::costStyle, side), "Cost", root);
    auto count = Engine::instantiate(HintBadge::stockTemplate(HintBadge::countStyle, side), "Count", root);
    StockParts stock;
    stock.uiImageIcon = uiImageIcon;
    // A tenth of the side makes room for the price tag: on a button of side 200 the icon is raised
    // by 20.
    stock.iconTopY = side * 0.1f;
    stock.iconMiddleY = 0.0f;
    stock.uiRectTransformCost = Engine::UI::RectTransform::of(cost);
    stock.uiRectTransformCount = Engine::UI::RectTransform::of(count);
    stock.uiHintCost = cost->getComponent<HintBadge>().get();
    stock.uiHintCount = count->getComponent<HintBadge>().get();
    return stock;
}

void HintStockButton::onStart() {
    HintButtonBase::onStart();
    if (stock_.uiHintCost) stock_.uiHintCost->layOut();
    if (stock_.uiHintCount) stock_.uiHintCount->layOut();
    // Needed even if no setter was called: by default this leaves one badge active, and the
    // initial count of 0 selects the price tag.
    applyState();
}

void HintStockButton::setCost(int cost) {
    cost_ = cost;
    applyState();
}

void HintStockButton::setCount(int count) {
    count_ = count;
    applyState();
}

void HintStockButton::addCount(int count) {
    count_ += count;
    applyState();
}

void HintStockButton::setBadgesEnabled(bool isEnabled) {
    // The badge that is now inactive is switched too, so it is in the same state when the count
    // changes the face.
    for (HintBadge* badge : {stock_.uiHintCost, stock_.uiHintCount}) {
        if (!badge) continue;
        if (isEnabled) badge->enable();
        else badge->disable();
    }
}

void HintStockButton::showStock() {
    const bool isStocked = count_ > 0;
    if (stock_.uiImageIcon) {
        if (auto* icon = Engine::UI::RectTransform::of(stock_.uiImageIcon->object())) {
            icon->setAnchoredPosition({icon->getAnchoredPosition().x, isStocked ? stock_.iconMiddleY : stock_.iconTopY});
        }
    }
    if (stock_.uiRectTransformCost) stock_.uiRectTransformCost->object()->setActive(!isStocked);
    if (stock_.uiRectTransformCount) stock_.uiRectTransformCount->object()->setActive(isStocked);
    if (isStocked) {
        // Only the badge on show gets its number; the other is brought up to date when its turn
        // comes.
        if (stock_.uiHintCount) stock_.uiHintCount->setNumber(count_);
    } else if (stock_.uiHintCost) {
        stock_.uiHintCost->setNumber(cost_);
    }
}

void HintStockButton::hideStock() {
    if (stock_.uiRectTransformCost) stock_.uiRectTransformCost->object()->setActive(false);
    if (stock_.uiRectTransformCount) stock_.uiRectTransformCount->object()->setActive(false);
}

} // namespace Korvalin::Lumetria::Game::UI::Game

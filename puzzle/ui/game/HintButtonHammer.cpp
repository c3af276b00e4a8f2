/*
 * Drives a button with two states, normal and cancel. In the normal state an accepted click takes
 * one hammer from the stock, if there is one, and enters the cancel state. It is left either by a
 * second click, which undoes the taking, or by resetCancel, which keeps the count reduced.
 * lastCost_ carries the price of the first click over to the second, and applyState redraws
 * everything from the flag, the cost and the count.
 */
#include "puzzle/ui/game/HintButtonHammer.h"

#include "engine/resources/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "puzzle/ui/game/HintCost.h"
#include "puzzle/ui/game/HintCount.h"

namespace Korvalin::Lumetria::Game::UI::Game {

Engine::Template HintButtonHammer::stockTemplate(std::shared_ptr<const Engine::Sprite> icon, float side) {
    return [icon = std::move(icon), side](const std::shared_ptr<Engine::Object>& root) {
        auto& rect = *root->addComponent<Engine::UI::RectTransform>();
        rect.setSizeDelta({side, side});
        auto background = root->addComponent<Engine::UI::Image>();
        background->setColor({0.2745f, 0.5882f, 0.8627f});
        auto button = root->addComponent<Engine::UI::Button>();
        button->setTargetGraphic(background);

        auto iconObject = Engine::UI::RectTransform::createObject("Icon", root);
        Engine::UI::RectTransform::of(iconObject)->setSizeDelta({side * 0.6f, side * 0.6f});
        auto iconImage = iconObject->addComponent<Engine::UI::Image>();
        iconImage->setRaycastTarget(false);
        iconImage->setSprite(icon);

        auto cancel = Engine::UI::RectTransform::createObject("Cancel", root);
        auto& cancelRect = *Engine::UI::RectTransform::of(cancel);
        cancelRect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        // With the anchors at the parent's corners, a zero size delta makes the cross area exactly
        // as large as the button, whatever its side.
        cancelRect.setSizeDelta({0.0f, 0.0f});
        auto cross = cancel->addComponent<Engine::UI::Text>();
        // The cross covers the whole button, so it has to let clicks through or the second click
        // would not reach it.
        cross->setRaycastTarget(false);
        cross->setText("X");
        cross->setFontSize(side * 0.6f);
        cross->setColor(Engine::Color::white());
        cross->setHorizontalAlignment(Engine::TextLayout::HorizontalAlignment::center);
        cross->setVerticalAlignment(Engine::TextLayout::VerticalAlignment::middle);

        auto cost = Engine::instantiate(HintCost::stockTemplate(side), "Cost", root);
        auto count = Engine::instantiate(HintCount::stockTemplate(side), "Count", root);

        Parts parts;
        parts.uiButton = button.get();
        parts.uiImageIcon = iconImage.get();
        // The whole object is kept, not its text, because applyState switches the cross on and off
        // by its active flag.
        parts.uiCancel = cancel.get();
        parts.iconTopY = side * 0.1f;
        parts.iconMiddleY = 0.0f;
        parts.uiRectTransformCost = Engine::UI::RectTransform::of(cost);
        parts.uiRectTransformCount = Engine::UI::RectTransform::of(count);
        parts.uiHintCost = cost->getComponent<HintCost>().get();
        parts.uiHintCount = count->getComponent<HintCount>().get();
        Effect effect;
        effect.emergenceAndDisappearanceAnimType = Enums::UI::Anim::EmergenceAndDisappearanceAnimType::scale;
        root->addComponent<HintButtonHammer>(std::move(parts), effect, Settings{});
    };
}

HintButtonHammer::HintButtonHammer(Parts parts, Effect effect, Settings settings)
    : EmergenceAndDisappearance(std::move(effect), std::move(settings)), parts_(std::move(parts)) {}

void HintButtonHammer::onStart() {
    EmergenceAndDisappearance::onStart();
    if (parts_.uiButton) parts_.uiButton->getClickEvent().subscribe(*this, [this] { onClicked(); });
    if (parts_.uiHintCost) parts_.uiHintCost->layOut();
    if (parts_.uiHintCount) parts_.uiHintCount->layOut();
    // Brings the cross, icon and labels into line with the starting state, since the template
    // leaves that choice to this call.
    applyState();
}

void HintButtonHammer::setCost(int cost) {
    cost_ = cost;
    applyState();
}

void HintButtonHammer::setCount(int count) {
    // In the cancel state the new count is stored but not seen: applyState leaves before it
    // reaches the labels, and the number appears once the state ends.
    count_ = count;
    applyState();
}

void HintButtonHammer::addCount(int count) {
    count_ += count;
    applyState();
}

void HintButtonHammer::lockInput() {
    if (parts_.uiButton) parts_.uiButton->setInteractable(false);
}

void HintButtonHammer::unlockInput() {
    if (parts_.uiButton) parts_.uiButton->setInteractable(true);
}

void HintButtonHammer::resetCancel() {
    // No callback runs and nothing returns to the stock. If 3 hammers became 2 on the first click,
    // 2 remain.
    isCancelState_ = false;
    applyState();
}

void HintButtonHammer::onClicked() {
    // With 3 hammers the first click asks for 0 and leaves 2, and the second brings back 3. With
    // none and a cost of 80, lastCost_ is 80 and the count stays 0 through both clicks.
    if (isCancelState_) {
        // A stocked hammer goes back to the stock; a paid one was never paid.
        if (lastCost_ == 0) ++count_;
        // Called after the count is restored but before the flag is cleared, so a handler reads
        // the final count while getIsCancelState still returns true.
        if (cancelClickEvent_) cancelClickEvent_();
        isCancelState_ = false;
        applyState();
        return;
    }
    if (!normalClickEvent_) return;
    const int price = count_ <= 0 ? cost_ : 0;
    // Stored before the handler runs, so getLastCost already gives this price inside it. A refused
    // click overwrites the value too.
    lastCost_ = price;
    if (!normalClickEvent_(price)) return;
    if (count_ > 0) --count_;
    // Set only once the handler has accepted; a refusal keeps the button normal with its stock
    // intact.
    isCancelState_ = true;
    applyState();
}

void HintButtonHammer::applyState() {
    // Cross and icon exclude each other: exactly one of the two is switched on by each redraw.
    if (parts_.uiCancel) parts_.uiCancel->setActive(isCancelState_);
    if (parts_.uiImageIcon) parts_.uiImageIcon->object()->setActive(!isCancelState_);
    if (isCancelState_) {
        if (parts_.uiRectTransformCost) parts_.uiRectTransformCost->object()->setActive(false);
        if (parts_.uiRectTransformCount) parts_.uiRectTransformCount->object()->setActive(false);
        // Leaving here keeps both labels hidden. The first redraw after the cancel state picks the
        // right one again from the current count.
        return;
    }
    const bool isStocked = count_ > 0;
    if (parts_.uiImageIcon) {
        if (auto* icon = Engine::UI::RectTransform::of(parts_.uiImageIcon->object())) {
            // The icon is raised to make room for the price tag and centred when the count badge
            // is shown; x is kept.
            icon->setAnchoredPosition({icon->getAnchoredPosition().x, isStocked ? parts_.iconMiddleY : parts_.iconTopY});
        }
    }
    if (parts_.uiRectTransformCost) parts_.uiRectTransformCost->object()->setActive(!isStocked);
    if (parts_.uiRectTransformCount) parts_.uiRectTransformCount->object()->setActive(isStocked);
    if (isStocked) {
        if (parts_.uiHintCount) parts_.uiHintCount->setCount(count_);
    } else if (parts_.uiHintCost) {
        parts_.uiHintCost->setCost(cost_);
    }
}

} // namespace Korvalin::Lumetria::Game::UI::Game

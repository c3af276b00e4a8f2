/*
 * Keeps a hint button's picture in step with its stock and price, and turns clicks into requests
 * to the owner. cost_ and count_ hold the state; the setters and an accepted click change them and
 * then call applyState, which redraws from both. The enabled look is separate: enable and disable
 * swap sprites and the input lock without touching the numbers. onStart has to remember the
 * enabled sprites before disable replaces them.
 */
#include "puzzle/ui/game/HintButton.h"

#include "engine/resources/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/ui/game/HintCost.h"
#include "puzzle/ui/game/HintCount.h"

namespace Korvalin::Lumetria::Game::UI::Game {

Engine::Template HintButton::stockTemplate(std::shared_ptr<const Engine::Sprite> icon, float side) {
    // The template holds its own share of the icon, so it can outlive this call and build several
    // buttons from the same sprite.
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
        // The icon lies over the background, so it must not catch the clicks meant for the button.
        iconImage->setRaycastTarget(false);
        iconImage->setSprite(icon);

        auto cost = Engine::instantiate(HintCost::stockTemplate(side), "Cost", root);
        auto count = Engine::instantiate(HintCount::stockTemplate(side), "Count", root);

        Parts parts;
        parts.uiButton = button.get();
        parts.uiImageBackground = background.get();
        parts.uiImageIcon = iconImage.get();
        // For a side of 100 the icon is 60 wide and sits 10 higher while the price is shown, then
        // returns to 0 when there is a stock.
        parts.iconTopY = side * 0.1f;
        parts.iconMiddleY = 0.0f;
        parts.uiRectTransformCost = Engine::UI::RectTransform::of(cost);
        parts.uiRectTransformCount = Engine::UI::RectTransform::of(count);
        parts.uiHintCost = cost->getComponent<HintCost>().get();
        parts.uiHintCount = count->getComponent<HintCount>().get();
        Effect effect;
        effect.emergenceAndDisappearanceAnimType = Enums::UI::Anim::EmergenceAndDisappearanceAnimType::scale;
        root->addComponent<HintButton>(std::move(parts), effect, Settings{});
    };
}

HintButton::HintButton(Parts parts, Effect effect, Settings settings)
    : EmergenceAndDisappearance(std::move(effect), std::move(settings)), parts_(std::move(parts)) {}

void HintButton::onStart() {
    EmergenceAndDisappearance::onStart();
    if (parts_.uiButton) parts_.uiButton->getClickEvent().subscribe(*this, [this] { onClicked(); });
    // A sprite supplied in Parts wins. Otherwise the one now on the image is kept, so that enable
    // can restore it.
    if (parts_.uiImageBackground && !parts_.spriteEnabledBackground) {
        parts_.spriteEnabledBackground = parts_.uiImageBackground->getSprite();
    }
    if (parts_.uiImageIcon && !parts_.spriteEnabledIcon) parts_.spriteEnabledIcon = parts_.uiImageIcon->getSprite();
    // The labels are fitted before applyState writes the first numbers into them.
    if (parts_.uiHintCost) parts_.uiHintCost->layOut();
    if (parts_.uiHintCount) parts_.uiHintCount->layOut();
    applyState();
}

void HintButton::setCost(int cost) {
    cost_ = cost;
    applyState();
}

void HintButton::setCount(int count) {
    count_ = count;
    applyState();
}

void HintButton::addCount(int count) {
    // A negative amount takes hints away; at zero or below the button shows the price.
    count_ += count;
    applyState();
}

void HintButton::lockInput() {
    if (parts_.uiButton) parts_.uiButton->setInteractable(false);
}

void HintButton::unlockInput() {
    if (parts_.uiButton) parts_.uiButton->setInteractable(true);
}

void HintButton::enable() {
    // A repeated call stops here, so enabling a button that is already enabled does not undo a
    // lockInput.
    if (isEnabled_) return;
    isEnabled_ = true;
    if (parts_.uiImageBackground) parts_.uiImageBackground->setSprite(parts_.spriteEnabledBackground);
    if (parts_.uiImageIcon) parts_.uiImageIcon->setSprite(parts_.spriteEnabledIcon);
    if (parts_.uiHintCost) parts_.uiHintCost->enable();
    if (parts_.uiHintCount) parts_.uiHintCount->enable();
    unlockInput();
}

void HintButton::disable() {
    if (!isEnabled_) return;
    isEnabled_ = false;
    if (parts_.uiImageBackground) parts_.uiImageBackground->setSprite(parts_.spriteDisabledBackground);
    if (parts_.uiImageIcon) parts_.uiImageIcon->setSprite(parts_.spriteDisabledIcon);
    if (parts_.uiHintCost) parts_.uiHintCost->disable();
    if (parts_.uiHintCount) parts_.uiHintCount->disable();
    lockInput();
}

void HintButton::onClicked() {
    if (!clickedEvent_) return;
    // With 2 hints and a cost of 50 the owner is asked for 0, and an accepted click leaves 1. With
    // no hints it is asked for 50 and the count stays 0.
    const int price = count_ <= 0 ? cost_ : 0;
    // A refusal leaves the count and the picture as they were.
    if (!clickedEvent_(price)) return;
    // Tested again after the handler, which may have changed the count; a stock it emptied does
    // not drop to -1.
    if (count_ > 0) --count_;
    applyState();
}

void HintButton::applyState() {
    const bool isStocked = count_ > 0;
    if (parts_.uiImageIcon) {
        if (auto* icon = Engine::UI::RectTransform::of(parts_.uiImageIcon->object())) {
            // Only the height changes; x is read back so that a horizontal offset survives.
            icon->setAnchoredPosition({icon->getAnchoredPosition().x, isStocked ? parts_.iconMiddleY : parts_.iconTopY});
        }
    }
    if (parts_.uiRectTransformCost) parts_.uiRectTransformCost->object()->setActive(!isStocked);
    if (parts_.uiRectTransformCount) parts_.uiRectTransformCount->object()->setActive(isStocked);
    if (isStocked) {
        // Only the label on show gets its number. The hidden one catches up when the stock runs
        // out or is refilled, since each such change passes through here.
        if (parts_.uiHintCount) parts_.uiHintCount->setCount(count_);
    } else if (parts_.uiHintCost) {
        parts_.uiHintCost->setCost(cost_);
    }
}

} // namespace Korvalin::Lumetria::Game::UI::Game

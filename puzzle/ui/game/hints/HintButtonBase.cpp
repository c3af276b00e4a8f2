/*
 * Builds the round face of a hint button and gives its subclasses the input lock and the switch
 * between enabled and disabled looks. Clicks on the toolkit button reach the subclass through the
 * virtual onClicked, once onStart has subscribed to them.
 */
#include "puzzle/ui/game/hints/HintButtonBase.h"

#include "engine/resources/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/resources/ResourceDatabase.h"
#include "ui/Style.h"

namespace Korvalin::Lumetria::Game::UI::Game {

HintButtonBase::Face HintButtonBase::buildFace(const std::shared_ptr<Engine::Object>& root,
                                               std::shared_ptr<const Engine::Sprite> icon, float side) {
    auto& rect = *root->addComponent<Engine::UI::RectTransform>();
    rect.setSizeDelta({side, side});
    auto background = root->addComponent<Engine::UI::Image>();
    background->setColor(Style::hint);
    background->setSprite(Engine::ResourceDatabase::loadSprite(Style::roundButtonSprite));
    auto button = root->addComponent<Engine::UI::Button>();
    button->setTargetGraphic(background);

    auto iconObject = Engine::UI::RectTransform::createObject("Icon", root);
    Engine::UI::RectTransform::of(iconObject)->setSizeDelta({side * 0.62f, side * 0.62f});
    auto iconImage = iconObject->addComponent<Engine::UI::Image>();
    // The icon takes no raycasts, so a press on it reaches the background, which is the button's
    // target graphic.
    iconImage->setRaycastTarget(false);
    iconImage->setSprite(std::move(icon));
    // These are plain pointers; the components stay owned by the objects under root.
    return {button.get(), background.get(), iconImage.get()};
}

HintButtonBase::Effect HintButtonBase::popEffect() {
    Effect effect;
    effect.emergenceAndDisappearanceAnimType = Enums::UI::Anim::EmergenceAndDisappearanceAnimType::scale;
    return effect;
}

void HintButtonBase::showLook(Engine::UI::Image* image, const std::shared_ptr<const Engine::Sprite>& enabled,
                              const std::shared_ptr<const Engine::Sprite>& disabled, bool isEnabled) {
    if (!image) return;
    // Without a sprite of its own the disabled look is the enabled one faded.
    image->setSprite(isEnabled || !disabled ? enabled : disabled);
    Engine::Color color = image->getColor();
    // A disabled sprite of its own is shown at full alpha; without one the alpha drops to 0.5.
    // Red, green and blue are kept, so callers may tint the image separately.
    color.a = isEnabled || disabled ? 1.0f : disabledAlpha;
    image->setColor(color);
}

void HintButtonBase::onStart() {
    EmergenceAndDisappearance::onStart();
    // An override of onStart has to call this one, or clicks never reach onClicked.
    if (uiButton_) uiButton_->getClickEvent().subscribe(*this, [this] { onClicked(); });
}

void HintButtonBase::lockInput() {
    if (uiButton_) uiButton_->setInteractable(false);
}

void HintButtonBase::unlockInput() {
    if (uiButton_) uiButton_->setInteractable(true);
}

} // namespace Korvalin::Lumetria::Game::UI::Game

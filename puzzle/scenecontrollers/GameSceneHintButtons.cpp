/*
 * Makes the hint buttons from stock templates under a canvas and passes the scene's calls on to
 * them as a group. build() places each button and keeps a raw pointer to its component; the other
 * methods follow those pointers without a null check, so they need an object that came from
 * build(). The canvas's tree has to keep the button objects alive, as nothing here owns them.
 * Showing and hiding run through each button's own animation, while setIsInSight switches the
 * objects at once.
 */
#include "puzzle/scenecontrollers/GameSceneHintButtons.h"

#include "engine/core/Object.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/ui/game/hints/HintButton.h"
#include "puzzle/ui/game/hints/HintButtonHammer.h"
#include "puzzle/ui/game/hints/HintButtonLightForAdvertising.h"
#include "ui/Style.h"

#include <initializer_list>

namespace Korvalin::Lumetria::Game::SceneControllers {
namespace {

// Anchors both corners to the canvas's bottom centre, so a position of {-440, 580} means 440 left
// of the middle and 580 up from the bottom. The local shared_ptr ends with the call and the raw
// pointer lives on through the parent's hold on the object. T must sit on the template's root
// object.
template <typename T>
T* place(const Engine::Template& objectTemplate, const char* name, const std::shared_ptr<Engine::Object>& canvas,
         Engine::Vector2 position) {
    auto object = Engine::instantiate(objectTemplate, name, canvas);
    Engine::UI::RectTransform::of(object)->setAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    Engine::UI::RectTransform::of(object)->setAnchoredPosition(position);
    return object->getComponent<T>().get();
}

std::shared_ptr<const Engine::Sprite> icon(const char* path) { return Engine::ResourceDatabase::loadSprite(path); }

} // namespace

GameSceneHintButtons GameSceneHintButtons::build(const std::shared_ptr<Engine::Object>& canvas) {
    // Beside the ring, clear of the hidden-words and dictionary buttons between them; from the
    // layout's bottom, as the ring is.
    constexpr float x = 440.0f;
    // The two heights are 360 apart, which leaves 230 free between buttons 130 high.
    constexpr float upperY = 580.0f;
    constexpr float lowerY = 220.0f;
    GameSceneHintButtons buttons;
    buttons.light_ = place<UI::Game::HintButton>(UI::Game::HintButton::stockTemplate(icon(UI::Style::lightHintIcon), buttonSide),
                                                 lightHintButtonName, canvas, {-x, upperY});
    buttons.lightForAdvertising_ = place<UI::Game::HintButtonLightForAdvertising>(
        UI::Game::HintButtonLightForAdvertising::stockTemplate(icon(UI::Style::rewardedLightHintIcon), icon(UI::Style::advertisementIcon), buttonSide),
        lightForAdvertisingHintButtonName, canvas, {-x, lowerY});
    buttons.zipper_ = place<UI::Game::HintButton>(UI::Game::HintButton::stockTemplate(icon(UI::Style::zipperHintIcon), buttonSide),
                                                  zipperHintButtonName, canvas, {x, lowerY});
    // Last of the play elements: the hammer's shade goes just under it, so it stays lit to cancel.
    buttons.hammer_ = place<UI::Game::HintButtonHammer>(UI::Game::HintButtonHammer::stockTemplate(icon(UI::Style::hammerHintIcon), buttonSide),
                                                        hammerHintButtonName, canvas, {x, upperY});
    return buttons;
}

void GameSceneHintButtons::initElements() {
    light_->init();
    hammer_->init();
    zipper_->init();
    lightForAdvertising_->init();
}

void GameSceneHintButtons::showElements() {
    light_->showAnim();
    hammer_->showAnim();
    zipper_->showAnim();
    lightForAdvertising_->showAnim();
}

// Switching off reaches every button; switching on passes over those hidden for good, so the two
// calls are not exact opposites.
void GameSceneHintButtons::setIsInSight(bool isInSight) {
    // The list turns the differing button types into their shared base, which lets one loop serve
    // them.
    for (UI::Anim::Base* button : std::initializer_list<UI::Anim::Base*>{light_, hammer_, zipper_, lightForAdvertising_}) {
        // A button a level tutorial took out of the scene stays out.
        if (isInSight && button->getIsHiddenImmediatelyAndForever()) continue;
        button->object()->setActive(isInSight);
    }
}

void GameSceneHintButtons::hideElements() {
    light_->hideAnim();
    hammer_->hideAnim();
    zipper_->hideAnim();
    lightForAdvertising_->hideAnim();
}

} // namespace Korvalin::Lumetria::Game::SceneControllers

/*
 * Runs the change as a chain of animation ends. changeBackground prepares sprites and positions
 * and starts the shrink; the first two stages then each register the following stage on the
 * current picture before they start their own animation. The last-stage callback fires as the
 * pictures begin to grow, the ended callback after the cards and backdrops are off. A second call
 * before the end replaces both callbacks.
 */
#include "ui/background/LayerMain.h"

#include "data/utils/ScreenUtils.h"
#include "engine/core/WeakCallback.h"
#include "engine/ui/RectTransform.h"

namespace Korvalin::Lumetria::Game::UI::Background {
namespace {

// The layer covers the screen, which may be wider than the layout.
float screenWidth(const Engine::UI::RectTransform& layer) {
    const float width = layer.getRect().width;
    // A zero width would leave the pictures stacked and the slide with no distance, so the
    // reference width stands in.
    return width > 0.0f ? width : static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().x);
}

// Runs a copy, so a callback that starts another change can replace the stored one without
// destroying the function being executed.
template <typename F>
void call(const F& callback) {
    if (!callback) return;
    F running = callback;
    running();
}

} // namespace

void LayerMain::changeBackground(std::shared_ptr<const Engine::Sprite> spriteNewBackground,
                                 ChangeBackgroundLastStageEvent changeBackgroundLastStageEvent,
                                 ChangeBackgroundEndedEvent changeBackgroundEndedEvent) {
    changeBackgroundLastStageEvent_ = std::move(changeBackgroundLastStageEvent);
    changeBackgroundEndedEvent_ = std::move(changeBackgroundEndedEvent);
    uiBackgroundNext_->setPos(screenWidth(*Engine::UI::RectTransform::of(object())), 0.0f);
    uiBackgroundNext_->show(true);
    if (uiBackdropCurrent_ && uiBackdropNext_) {
        uiBackdropCurrent_->setSprite(uiBackgroundCurrent_->getSprite());
        uiBackdropNext_->setSprite(spriteNewBackground);
        uiBackdropCurrent_->object()->setActive(true);
        uiBackdropNext_->object()->setActive(true);
        uiBackdropCurrent_->setAlpha(1.0f);
        uiBackdropNext_->setAlpha(0.0f);
    }
    // Moved from only here, after the backdrop has taken its copy; any earlier and the backdrop
    // would get an empty sprite.
    uiBackgroundNext_->setSprite(std::move(spriteNewBackground));
    setIsCards(true);
    uiBackgroundCurrent_->setScaleEndedEvent(
        Engine::weakCallback(*this, [this](Anim::Base&, Engine::Vector2, Engine::Vector2, float) { onStage1Ended(); }));
    scaleBoth(shrunkScale);
}

void LayerMain::onStage1Ended() {
    uiBackgroundCurrent_->setScaleEndedEvent(nullptr);
    uiBackgroundCurrent_->setMoveEndedEvent(
        Engine::weakCallback(*this, [this](Anim::Base&, Engine::Vector2, Engine::Vector2, float) { onStage2Ended(); }));
    // Both pictures get the same offset: at a width of 1000 the current one goes from 0 to -1000
    // and the next from 1000 to 0.
    Engine::Vector2 offset{-screenWidth(*Engine::UI::RectTransform::of(object())), 0.0f};
    uiBackgroundCurrent_->moveAnim(offset, moveTime, false);
    uiBackgroundNext_->moveAnim(offset, moveTime, false);
    // The next picture's backdrop comes up over the current one's as its card arrives.
    if (uiBackdropNext_) uiBackdropNext_->alphaAnim(1.0f, moveTime, false);
}

void LayerMain::onStage2Ended() {
    uiBackgroundCurrent_->setMoveEndedEvent(nullptr);
    uiBackgroundCurrent_->setScaleEndedEvent(
        Engine::weakCallback(*this, [this](Anim::Base&, Engine::Vector2, Engine::Vector2, float) { onStage3Ended(); }));
    scaleBoth(1.0f);
    call(changeBackgroundLastStageEvent_);
}

void LayerMain::onStage3Ended() {
    uiBackgroundCurrent_->setScaleEndedEvent(nullptr);
    // The next picture covers the screen again: nothing under it needs drawing.
    setIsCards(false);
    for (Background* backdrop : {uiBackdropCurrent_, uiBackdropNext_}) {
        if (backdrop) backdrop->object()->setActive(false);
    }
    // Runs last, so a change started from the callback does not have its cards and backdrops
    // switched off afterwards.
    call(changeBackgroundEndedEvent_);
}

void LayerMain::setIsCards(bool isCards) {
    uiBackgroundCurrent_->setIsCard(isCards);
    uiBackgroundNext_->setIsCard(isCards);
}

void LayerMain::scaleBoth(float scale) {
    uiBackgroundCurrent_->scaleAnim({scale, scale}, scaleTime, false);
    uiBackgroundNext_->scaleAnim({scale, scale}, scaleTime, false);
}

} // namespace Korvalin::Lumetria::Game::UI::Background

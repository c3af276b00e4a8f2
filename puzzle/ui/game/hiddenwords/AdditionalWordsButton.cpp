/*
 * Passes taps on the button to a replaceable handler and plays the skeleton's animations through
 * one shared sequence. onCreate gives the sequence its skeleton, so it has to run before an
 * animation is asked for.
 */
#include "puzzle/ui/game/hiddenwords/AdditionalWordsButton.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace Korvalin::Lumetria::Game::UI::Game {

void AdditionalWordsButton::onCreate() {
    EmergenceAndDisappearance::onCreate();
    sequence_.setSkeleton(uiSkeleton_);
}

void AdditionalWordsButton::onStart() {
    EmergenceAndDisappearance::onStart();
    // The button lives on this object, so the listener goes with it.
    if (uiButton_ && !clickToken_) clickToken_ = uiButton_->addClickListener([this] { onButtonClicked(); });
}

void AdditionalWordsButton::onButtonClicked() {
    if (!clickedEvent_) return;
    // Runs a copy, because the handler may replace clickedEvent_ and would otherwise destroy
    // itself while running.
    ClickedEvent running = clickedEvent_;
    running();
}

void AdditionalWordsButton::init() {
    EmergenceAndDisappearance::init();
    if (!checkAlive("init")) return;
    // The layout is rebuilt first so that getWidth below gives the settled width.
    forceRebuildLayoutImmediate();
    if (!uiSkeleton_) return;
    const float skeletonWidth = uiSkeleton_->getSkeletonWidth();
    const float skeletonHeight = uiSkeleton_->getSkeletonHeight();
    auto* rect = Engine::UI::RectTransform::of(uiSkeleton_->getObject());
    // A skeleton without width would mean dividing by zero.
    if (!rect || skeletonWidth <= 0.0f) return;
    const float x = getWidth() / skeletonWidth;
    rect->setLocalScale({x, x * skeletonHeight / skeletonWidth, 1.0f});
}

void AdditionalWordsButton::lockInput() {
    if (uiButton_) uiButton_->setInteractable(false);
}

void AdditionalWordsButton::unlockInput() {
    if (uiButton_) uiButton_->setInteractable(true);
}

void AdditionalWordsButton::doAnimIdle() { sequence_.play("idle", true); }

void AdditionalWordsButton::doAnimFound() {
    // The find animation plays once, so its end has to start the idle loop again.
    sequence_.play("find", false, [this] { sequence_.play("idle", true); });
}

} // namespace Korvalin::Lumetria::Game::UI::Game

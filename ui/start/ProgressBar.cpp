/*
 * Animates the fill's width towards a target and reports the end through one completion callback,
 * which is how an awaiting flow resumes. setProgress only records the start, target and speed;
 * onUpdate does the moving.
 */
#include "ui/start/ProgressBar.h"

#include "data/extensions/RectTransformExtensions.h"
#include "engine/ui/RectTransform.h"
#include "ui/start/ProgressBarAwaiter.h"
#include "ui/start/ProgressBarExtensions.h"

namespace Korvalin::Lumetria::Game::UI::Start {

using Ext = Extensions::RectTransformExtensions;

void ProgressBar::onCreate() {
    if (!uiRectTransform_) uiRectTransform_ = Engine::UI::RectTransform::of(object());
    if (!uiRectTransform_) return;
    Ext::forceRebuildLayoutImmediate(*uiRectTransform_);
    // The height follows from the width: a bar 560 wide becomes 20 high.
    Ext::setHeight(*uiRectTransform_, Ext::getWidth(*uiRectTransform_) / 28.0f);
    progress_ = 0.0f;
    setFill(progress_);
}

void ProgressBar::setFill(float progress) {
    if (!uiRectTransform_ || !uiRectTransformProgress_) return;
    Ext::setWidth(*uiRectTransformProgress_, Ext::getWidth(*uiRectTransform_) * progress);
}

void ProgressBar::setProgress(float progress, float animTime) {
    // Starts from the value reached so far, so a call in the middle of an animation bends it
    // without a jump.
    savedProgress_ = progress_;
    requiredProgress_ = progress;
    animProgress_ = 0.0f;
    isAnimating_ = true;
    animTime_ = animTime;
    // A time of 0 or less ends at the next step, at the target.
    timeFactor_ = animTime > 0.0f ? 1.0f / animTime : 0.0f;
}

// Returns the bar so that the call itself can be the operand of co_await.
ProgressBar& ProgressBar::setProgressAsync(float progress, float animTime) {
    setProgress(progress, animTime);
    return *this;
}

void ProgressBar::setProgressWithoutAnimation(float progress) { setFill(progress); }

void ProgressBar::onUpdate(float deltaTime) {
    if (!isAnimating_) return;
    if (animTime_ > 0.0f) animProgress_ += deltaTime * timeFactor_;
    else animProgress_ = 1.0f;
    bool isEnded = animProgress_ >= 1.0f;
    if (isEnded) {
        animProgress_ = 1.0f;
        // Cleared before the callback runs, so a new animation started from the callback is not
        // switched off again.
        isAnimating_ = false;
    }
    // From 0.2 to 0.8 over 2 seconds, half a second gives animProgress_ 0.25 and a progress of
    // 0.35.
    progress_ = savedProgress_ + (requiredProgress_ - savedProgress_) * animProgress_;
    setFill(progress_);
    if (isEnded && completedEvent_) {
        // A copy: the awaiter's callback clears itself before it resumes its flow.
        CompletedEvent running = completedEvent_;
        running();
    }
}

ProgressBarAwaiter operator co_await(ProgressBar& bar) { return ProgressBarExtensions::getAwaiter(bar); }

} // namespace Korvalin::Lumetria::Game::UI::Start

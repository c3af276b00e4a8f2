/*
 * Shows a count against a limit as a label and a fill, set directly or animated by onUpdate. The
 * count and the fill's anchor are interpolated separately from values saved at the start, so the
 * fill glides while the label moves in whole numbers. The current count is stored before
 * updateFill runs, because that method asks isFillShownAt about it.
 */
#include "ui/CountProgressBar.h"

#include "data/Constants.h"
#include "engine/core/Object.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Korvalin::Lumetria::Game::UI {
namespace {

float lerp(float from, float to, float t) { return from + (to - from) * t; }

} // namespace

void CountProgressBar::setProgressLimit(int max) {
    currentProgress_ = 0;
    maxProgress_ = max;
    updateLabel();
    updateFill(calcFillAnchor(currentProgress_));
}

void CountProgressBar::setCurrentProgress(int current) {
    currentProgress_ = std::min(current, maxProgress_);
    updateLabel();
    updateFill(calcFillAnchor(currentProgress_));
}

// With anchors 0.1 and 0.9 and a limit of 10, a count of 5 gives 0.5, and a count of 15 gives 0.9.
float CountProgressBar::calcFillAnchor(int count) const {
    // A bar without a limit stays empty rather than dividing by zero.
    const float share = maxProgress_ > 0 ? std::min(static_cast<float>(count) / static_cast<float>(maxProgress_), 1.0f) : 0.0f;
    return lerp(range_.minAnchorMaxX, range_.maxAnchorMaxX, share);
}

void CountProgressBar::startAnimation(int target, bool isAwaited) {
    progressAnimationProgress_ = 0.0f;
    isProgressAnimating_ = true;
    progressAnimationSavedValue_ = calcFillAnchor(currentProgress_);
    progressAnimationRequiredValue_ = calcFillAnchor(target);
    progressAnimationSavedProgressValue_ = currentProgress_;
    progressAnimationRequiredProgressValue_ = target;
    // Only ever sets the flag, so an unawaited animation started over an awaited one still resumes
    // the waiter when it ends.
    if (isAwaited) isAsyncMethod_ = true;
}

void CountProgressBar::onUpdate(float deltaTime) {
    if (!isProgressAnimating_) return;
    float t = progressAnimationProgress_ + deltaTime / range_.animationTime;
    if (t >= 1.0f) {
        t = 1.0f;
        isProgressAnimating_ = false;
    }
    progressAnimationProgress_ = t;
    // From 3 to 7 at 0.6 of the way, 5.4 is shown as 5. A large step can skip counts, so the hook
    // gets both the previous and the new one.
    const int shown = static_cast<int>(std::floor(lerp(static_cast<float>(progressAnimationSavedProgressValue_),
                                                       static_cast<float>(progressAnimationRequiredProgressValue_), t)));
    const int previous = currentProgress_;
    currentProgress_ = shown;
    updateFill(lerp(progressAnimationSavedValue_, progressAnimationRequiredValue_, t));
    if (shown != previous) {
        updateLabel();
        onShownCountChanged(previous, shown);
    }
    if (isProgressAnimating_) return;
    // Copied before the clearing below and run last, so the callback can set a new event and start
    // another animation.
    CompletedEvent running = completedEvent_;
    // An awaited animation resumes its waiter once; a later animation must not resume it again.
    if (isAsyncMethod_) {
        isAsyncMethod_ = false;
        completedEvent_ = nullptr;
    }
    if (running) running();
}

void CountProgressBar::fitLabel() {
    if (!uiLabel_) return;
    auto* rect = Engine::UI::RectTransform::of(uiLabel_->getObject());
    if (!rect) return;
    // The height read next depends on the layout, so the layout is brought up to date first.
    Engine::UI::LayoutRebuilder::forceRebuildLayoutImmediate(*rect);
    uiLabel_->setFontSize(rect->getRect().height * labelHeightFactor / Constants::fontSizeFactor);
}

void CountProgressBar::updateLabel() {
    if (uiLabel_) uiLabel_->setText(std::to_string(currentProgress_) + "/" + std::to_string(maxProgress_));
}

void CountProgressBar::updateFill(float anchor) {
    if (!uiFill_) return;
    uiFill_->setAnchorMax({anchor, uiFill_->getAnchorMax().y});
    if (auto owner = uiFill_->getObject()) owner->setActive(isFillShownAt(currentProgress_));
}

} // namespace Korvalin::Lumetria::Game::UI

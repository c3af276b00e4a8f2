#include "menu/ui/mainmenu/ChestProgressBar.h"

#include "data/Constants.h"
#include "engine/core/Object.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/ui/mainmenu/Chest.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace Korvalin::Lumetria::Game::UI::MainMenu {
namespace {

float lerp(float from, float to, float t) { return from + (to - from) * t; }

} // namespace

void ChestProgressBar::init() {
    if (parts_.uiTextProgress) {
        auto& rect = *Engine::UI::RectTransform::of(parts_.uiTextProgress->getObject());
        Engine::UI::LayoutRebuilder::forceRebuildLayoutImmediate(rect);
        parts_.uiTextProgress->setFontSize(rect.getRect().height * labelHeightFactor / Constants::fontSizeFactor);
    }
    if (parts_.uiChest) parts_.uiChest->init();
}

void ChestProgressBar::setProgressLimit(int max) {
    currentProgress_ = 0;
    maxProgress_ = max;
    updateText();
    updateFill(calcFillAnchor(currentProgress_));
}

void ChestProgressBar::setCurrentProgress(int current) {
    currentProgress_ = std::min(current, maxProgress_);
    updateText();
    updateFill(calcFillAnchor(currentProgress_));
}

float ChestProgressBar::calcFillAnchor(int progress) const {
    // A bar without a limit stays empty rather than dividing by zero.
    const float share = maxProgress_ > 0 ? std::min(static_cast<float>(progress) / static_cast<float>(maxProgress_), 1.0f) : 0.0f;
    return lerp(minAnchorMaxX, maxAnchorMaxX, share);
}

void ChestProgressBar::setAnimCurrentProgress(int current) { startAnimation(current, false); }

ChestProgressBar& ChestProgressBar::setAnimCurrentProgressAwait(int current) {
    startAnimation(current, true);
    return *this;
}

void ChestProgressBar::startAnimation(int current, bool isAwaited) {
    progressAnimationProgress_ = 0.0f;
    isProgressAnimating_ = true;
    progressAnimationSavedValue_ = calcFillAnchor(currentProgress_);
    progressAnimationRequiredValue_ = calcFillAnchor(current);
    progressAnimationSavedProgressValue_ = currentProgress_;
    progressAnimationRequiredProgressValue_ = current;
    if (isAwaited) isAsyncMethod_ = true;
}

void ChestProgressBar::onUpdate(float deltaTime) {
    if (!isProgressAnimating_) return;
    float t = progressAnimationProgress_ + deltaTime * progressAnimationFactor / Constants::chestProgressBarAnimTime;
    if (t >= 1.0f) {
        t = 1.0f;
        isProgressAnimating_ = false;
    }
    progressAnimationProgress_ = t;
    if (parts_.uiRectTransformActive) {
        auto& fill = *parts_.uiRectTransformActive;
        fill.setAnchorMax({lerp(progressAnimationSavedValue_, progressAnimationRequiredValue_, t), fill.getAnchorMax().y});
    }
    const int shown = static_cast<int>(std::floor(lerp(static_cast<float>(progressAnimationSavedProgressValue_),
                                                       static_cast<float>(progressAnimationRequiredProgressValue_), t)));
    if (shown != currentProgress_) {
        currentProgress_ = shown;
        updateText();
        if (parts_.uiRectTransformActive) parts_.uiRectTransformActive->getObject()->setActive(shown != 0);
    }
    if (isProgressAnimating_) return;
    CompletedEvent running = completedEvent_;
    // An awaited animation resumes its waiter once; a later animation must not resume it again.
    if (isAsyncMethod_) {
        isAsyncMethod_ = false;
        completedEvent_ = nullptr;
    }
    if (running) running();
}

void ChestProgressBar::setTimer(int minutes) {
    if (!parts_.uiTextTimer) return;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60, minutes % 60);
    parts_.uiTextTimer->setText(text);
}

void ChestProgressBar::setMultiplier(int value) {
    if (parts_.uiRectTransformMultiplier) parts_.uiRectTransformMultiplier->getObject()->setActive(value > 1);
    if (parts_.uiTextMultiplier) parts_.uiTextMultiplier->setText("x" + std::to_string(value));
}

void ChestProgressBar::updateText() {
    if (parts_.uiTextProgress) parts_.uiTextProgress->setText(std::to_string(currentProgress_) + "/" + std::to_string(maxProgress_));
}

void ChestProgressBar::updateFill(float anchor) {
    if (!parts_.uiRectTransformActive) return;
    auto& fill = *parts_.uiRectTransformActive;
    fill.setAnchorMax({anchor, fill.getAnchorMax().y});
    fill.getObject()->setActive(currentProgress_ != 0);
}

} // namespace Korvalin::Lumetria::Game::UI::MainMenu

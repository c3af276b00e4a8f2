#include "puzzle/ui/game/hiddenwords/AdditionalWordsProgressBar.h"

#include "data/Constants.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "puzzle/ui/game/hiddenwords/AdditionalWordsIntermediateChest.h"
#include "puzzle/ui/game/hiddenwords/AdditionalWordsMainChest.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Korvalin::Lumetria::Game::UI::Game {
namespace {

using Types::Game::IntermediateChestInfo;

int ceilDiv(int count, int parts) { return (count + parts - 1) / parts; }

// Halves go to the even neighbour, in single precision as the placement is defined.
int roundToEven(float value) { return static_cast<int>(std::nearbyintf(value)); }

float lerp(float from, float to, float t) { return from + (to - from) * t; }

} // namespace

std::vector<IntermediateChestInfo> AdditionalWordsProgressBar::makeIntermediateChestInfos(int count) {
    std::vector<IntermediateChestInfo> infos;
    const auto n = static_cast<float>(count);
    if (count >= 12) {
        const float quarter = 0.25f * n;
        infos.emplace_back(0.25f, ceilDiv(count, 4));
        infos.emplace_back(0.5f, roundToEven(quarter + quarter));
        infos.emplace_back(0.75f, roundToEven(quarter * 3.0f));
    } else if (count >= 8) {
        const float third = n / 3.0f;
        infos.emplace_back(0.33333334f, ceilDiv(count, 3));
        infos.emplace_back(0.6666667f, roundToEven(third + third));
    } else if (count >= 4) {
        infos.emplace_back(0.5f, ceilDiv(count, 2));
    }
    return infos;
}

void AdditionalWordsProgressBar::init(int current, int max, std::vector<IntermediateChestInfo> intermediateChestInfos) {
    prevFoundAdditionalWordsCount_ = current;
    if (parts_.uiTextProgress) {
        auto* textRect = Engine::UI::RectTransform::of(parts_.uiTextProgress->getObject());
        if (textRect) {
            Engine::UI::LayoutRebuilder::forceRebuildLayoutImmediate(*textRect);
            parts_.uiTextProgress->setFontSize(textRect->getRect().height * 0.7f / Constants::fontSizeFactor);
        }
    }
    if (parts_.uiMainChest) parts_.uiMainChest->init();
    setProgressLimit(max);
    setCurrentProgress(current);
    intermediateChestInfos_ = std::move(intermediateChestInfos);
    if (!parts_.uiIntermediateChestTemplate || !parts_.uiRectTransformChests) {
        if (!intermediateChestInfos_.empty()) {
            Engine::Log::error("UI::Game::AdditionalWordsProgressBar: no chest template or area; the intermediate chests are left out");
        }
        return;
    }
    for (auto& info : intermediateChestInfos_) {
        if (info.wordsCount <= current) continue;
        auto object = Engine::instantiate(parts_.uiIntermediateChestTemplate, "AdditionalWordsIntermediateChest",
                                          parts_.uiRectTransformChests->getObject());
        auto chest = object->getComponent<AdditionalWordsIntermediateChest>();
        if (!chest) {
            Engine::Object::destroy(object);
            continue;
        }
        auto& rect = *Engine::UI::RectTransform::of(object);
        rect.setAnchorMin({info.progressBarPercent, rect.getAnchorMin().y});
        rect.setAnchorMax({info.progressBarPercent, rect.getAnchorMax().y});
        chest->init();
        info.uiChest = chest.get();
    }
}

void AdditionalWordsProgressBar::setProgressLimit(int max) {
    currentProgress_ = 0;
    maxProgress_ = max;
    updateText();
    updateFill(calcFillAnchor(currentProgress_));
}

void AdditionalWordsProgressBar::setCurrentProgress(int current) {
    currentProgress_ = std::min(maxProgress_, current);
    updateText();
    updateFill(calcFillAnchor(currentProgress_));
}

float AdditionalWordsProgressBar::calcFillAnchor(int count) const {
    // No hidden words: the bar stays empty rather than dividing by zero.
    const float share =
        maxProgress_ > 0 ? std::min(static_cast<float>(count) / static_cast<float>(maxProgress_), 1.0f) : 0.0f;
    return lerp(minAnchorMaxX, maxAnchorMaxX, share);
}

AdditionalWordsProgressBar& AdditionalWordsProgressBar::setAnimCurrentProgressAwait(int target) {
    startAnimation(target, true);
    return *this;
}

void AdditionalWordsProgressBar::setAnimCurrentProgress(int target) { startAnimation(target, false); }

void AdditionalWordsProgressBar::startAnimation(int target, bool isAwaited) {
    isAsyncMethod_ = isAwaited;
    isProgressAnimating_ = true;
    progressAnimationProgress_ = 0.0f;
    progressAnimationSavedValue_ = calcFillAnchor(currentProgress_);
    progressAnimationRequiredValue_ = calcFillAnchor(target);
    progressAnimationSavedProgressValue_ = currentProgress_;
    progressAnimationRequiredProgressValue_ = target;
}

void AdditionalWordsProgressBar::onUpdate(float deltaTime) {
    if (!isProgressAnimating_) return;
    progressAnimationProgress_ += deltaTime * progressAnimationFactor;
    if (progressAnimationProgress_ >= 1.0f) {
        progressAnimationProgress_ = 1.0f;
        isProgressAnimating_ = false;
    }
    const float t = progressAnimationProgress_;
    updateFill(lerp(progressAnimationSavedValue_, progressAnimationRequiredValue_, t));
    const int count = static_cast<int>(std::floor(lerp(static_cast<float>(progressAnimationSavedProgressValue_),
                                                       static_cast<float>(progressAnimationRequiredProgressValue_), t)));
    if (count != currentProgress_) {
        const int previous = currentProgress_;
        currentProgress_ = count;
        updateText();
        openChestsUpTo(previous, count);
    }
    if (isProgressAnimating_ || !completedEvent_) return;
    CompletedEvent running = completedEvent_;
    // An awaited animation resumes its waiter once; a later animation must not resume it again.
    if (isAsyncMethod_) completedEvent_ = nullptr;
    running();
}

void AdditionalWordsProgressBar::openChestsUpTo(int previous, int current) {
    // Every chest the count passed in this step, so a long frame cannot skip one.
    for (auto& info : intermediateChestInfos_) {
        if (info.wordsCount <= previous || info.wordsCount > current || !info.uiChest) continue;
        AdditionalWordsIntermediateChest* chest = info.uiChest;
        info.uiChest = nullptr;
        chest->doAnimCompleteProgress();
    }
}

bool AdditionalWordsProgressBar::checkNeedToOpenWindow(int foundAdditionalWordsCount) const {
    if (foundAdditionalWordsCount == maxProgress_) return true;
    return std::any_of(intermediateChestInfos_.begin(), intermediateChestInfos_.end(), [&](const IntermediateChestInfo& info) {
        return info.wordsCount == foundAdditionalWordsCount && info.uiChest != nullptr;
    });
}

bool AdditionalWordsProgressBar::checkNeedToOpenWindowAndSetState(int foundAdditionalWordsCount) {
    if (foundAdditionalWordsCount == prevFoundAdditionalWordsCount_) return false;
    prevFoundAdditionalWordsCount_ = foundAdditionalWordsCount;
    return checkNeedToOpenWindow(foundAdditionalWordsCount);
}

void AdditionalWordsProgressBar::updateText() {
    if (parts_.uiTextProgress) {
        parts_.uiTextProgress->setText(std::to_string(currentProgress_) + "/" + std::to_string(maxProgress_));
    }
}

void AdditionalWordsProgressBar::updateFill(float anchor) {
    if (!parts_.uiRectTransformFill) return;
    auto& fill = *parts_.uiRectTransformFill;
    fill.setAnchorMax({anchor, fill.getAnchorMax().y});
    if (auto owner = fill.getObject()) owner->setActive(true);
}

} // namespace Korvalin::Lumetria::Game::UI::Game

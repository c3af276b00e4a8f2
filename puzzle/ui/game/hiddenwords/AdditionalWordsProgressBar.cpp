/*
 * Places the intermediate chests along the bar and opens them as the shown count passes. init
 * keeps the chest infos and fills in uiChest for those still ahead; from then on a non-null
 * uiChest marks a chest that has not opened. The animation's count steps and the questions about
 * opening the window both read that mark.
 */
#include "puzzle/ui/game/hiddenwords/AdditionalWordsProgressBar.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/ui/game/hiddenwords/AdditionalWordsIntermediateChest.h"
#include "puzzle/ui/game/hiddenwords/AdditionalWordsMainChest.h"

#include <algorithm>
#include <cmath>

namespace Korvalin::Lumetria::Game::UI::Game {
namespace {

using Types::Game::IntermediateChestInfo;

// Rounds up for a count of zero or more: 13 in 4 parts is (13 + 3) / 4 = 4.
int ceilDiv(int count, int parts) { return (count + parts - 1) / parts; }

// Halves go to the even neighbour, in single precision as the placement is defined.
int roundToEven(float value) { return static_cast<int>(std::nearbyintf(value)); }

} // namespace

std::vector<IntermediateChestInfo> AdditionalWordsProgressBar::makeIntermediateChestInfos(int count) {
    std::vector<IntermediateChestInfo> infos;
    const auto n = static_cast<float>(count);
    // For 13 words the quarter is 3.25, so the chests stand at 4, 6 (6.5 goes to the even side)
    // and 10 (from 9.75). For 8 words they stand at 3 and 5, for 5 words at 3, and below 4 words
    // there are none.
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
    // The starting count is taken as already asked about, so checkNeedToOpenWindowAndSetState
    // answers false until the count differs.
    prevFoundAdditionalWordsCount_ = current;
    fitLabel();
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
        // A chest at or below the starting count is not made again; its info stays in the list
        // without a uiChest.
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

void AdditionalWordsProgressBar::onShownCountChanged(int previous, int current) {
    for (auto& info : intermediateChestInfos_) {
        if (info.wordsCount <= previous || info.wordsCount > current || !info.uiChest) continue;
        AdditionalWordsIntermediateChest* chest = info.uiChest;
        // Cleared before the chest opens, because the chest destroys itself after its jump and
        // must not be opened twice. A step from 3 to 7 opens chests at 4 and 6; one at 3 is left
        // out, as it belonged to the step before.
        info.uiChest = nullptr;
        chest->doAnimCompleteProgress();
    }
}

bool AdditionalWordsProgressBar::checkNeedToOpenWindow(int foundAdditionalWordsCount) const {
    if (foundAdditionalWordsCount == getMaxProgress()) return true;
    return std::any_of(intermediateChestInfos_.begin(), intermediateChestInfos_.end(), [&](const IntermediateChestInfo& info) {
        return info.wordsCount == foundAdditionalWordsCount && info.uiChest != nullptr;
    });
}

bool AdditionalWordsProgressBar::checkNeedToOpenWindowAndSetState(int foundAdditionalWordsCount) {
    // A repeated count gets false even while its chest still waits to open.
    if (foundAdditionalWordsCount == prevFoundAdditionalWordsCount_) return false;
    prevFoundAdditionalWordsCount_ = foundAdditionalWordsCount;
    return checkNeedToOpenWindow(foundAdditionalWordsCount);
}

} // namespace Korvalin::Lumetria::Game::UI::Game

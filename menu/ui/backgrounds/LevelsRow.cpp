/*
 * Fits five level cells into one row and grades them against the player's highest level. init
 * sizes the row, then gives the cells their number, status and place; the gift flag goes to the
 * fifth cell of the last row. doGift turns to that same cell, so the row has to be the last one
 * and initialised first.
 */
#include "menu/ui/backgrounds/LevelsRow.h"

#include "data/internaldata/Manager.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "menu/ui/backgrounds/Level.h"

namespace Korvalin::Lumetria::Game::UI::Backgrounds {

using Enums::Backgrounds::LevelStatus;

void LevelsRow::init(float rowWidth, float rowHeight, int startingLevelNumber, bool isLastRow) {
    if (auto* rect = Engine::UI::RectTransform::of(object())) rect->setSizeDelta({rowWidth, rowHeight});
    const auto* model = Managers::InternalData::Manager::getInstance();
    // Without the manager the maximum is 0, so levels numbered from 1 up come out as not
    // available.
    const int maxLevelNumber = model ? model->getMaxLevelNumber() : 0;
    const float levelWidth = levelWidthPercent / 100.0f * rowWidth;
    // The first cell at the row's left edge, the last at its right, the rest evenly between.
    const float step = (rowWidth - levelWidth) / static_cast<float>(levelsCount - 1);
    for (int k = 0; k < levelsCount; ++k) {
        Level* level = uiLevels_[static_cast<std::size_t>(k)];
        if (!level) continue;
        const int number = startingLevelNumber + k;
        const LevelStatus status = number < maxLevelNumber    ? LevelStatus::completed
                                   : number == maxLevelNumber ? LevelStatus::active
                                                              : LevelStatus::notAvailable;
        level->init(levelWidth, number, status, isLastRow && k == levelsCount - 1);
        if (auto* rect = Engine::UI::RectTransform::of(level->object())) {
            // Measured from the row's middle: a row 1000 wide gives step 209.05 and x from -418.1
            // to 418.1.
            rect->setAnchoredPosition({-0.5f * rowWidth + 0.5f * levelWidth + step * static_cast<float>(k), 0.0f});
        }
    }
}

void LevelsRow::doGift(Engine::UI::RectTransform& parent, const Engine::Component& owner, PrizeChest::GiftEvent callback) {
    Level* last = uiLevels_.back();
    if (!last) {
        // The callback still runs, so a caller waiting for it can go on.
        if (callback) callback();
        return;
    }
    last->doGift(parent, owner, std::move(callback));
}

} // namespace Korvalin::Lumetria::Game::UI::Backgrounds

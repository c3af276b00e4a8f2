/*
 * Fills a pack's block with rows of levels and measures the block from them. init turns
 * percentages of the pack's size into row sizes and spacing, instantiates the rows and keeps them
 * in order. That order matters to doGift, which goes to the last row because init marks that one
 * as holding the gift.
 */
#include "menu/ui/backgrounds/BlockLevels.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "menu/ui/backgrounds/LevelsRow.h"

#include <algorithm>
#include <string>

namespace Korvalin::Lumetria::Game::UI::Backgrounds {

void BlockLevels::onCreate() { uiRectTransform_ = Engine::UI::RectTransform::of(object()); }

void BlockLevels::init(float packWidth, float packPseudoHeight, int levelsCountPerBackground, int startingLevelNumber,
                       int activeLevelNumber) {
    object()->setActive(true);
    // Spacing and row height are both shares of the pseudo height, while the row width is a share
    // of the real pack width.
    const float spacing = spacingBetweenLevelsRowPercent / 100.0f * packPseudoHeight;
    if (parts_.uiVerticalLayoutGroup) parts_.uiVerticalLayoutGroup->setSpacing(spacing);
    const float rowWidth = levelsRowWidthPercent / 100.0f * packWidth;
    const float rowHeight = levelsRowHeightPercent / 100.0f * packPseudoHeight;
    // Whole rows only: with five levels to a row, 10 levels give two rows and 12 also give two. A
    // negative count is taken as zero.
    const int rowsCount = std::max(levelsCountPerBackground, 0) / LevelsRow::levelsCount;
    // With a starting number of 1, 10 levels per background and background 3 active, the first
    // level is 1 + 10 x 2 = 21, and the second row then starts at 26.
    const int firstLevelNumber = startingLevelNumber + levelsCountPerBackground * (activeLevelNumber - 1);
    for (int row = 0; row < rowsCount; ++row) {
        auto rowObject = Engine::instantiate(parts_.uiLevelsRowTemplate, parts_.levelsRowName, getObject());
        auto* levelsRow = rowObject ? rowObject->getComponent<LevelsRow>().get() : nullptr;
        if (!levelsRow) {
            Engine::Log::error("UI.Backgrounds.BlockLevels: the row template makes no row");
            break;
        }
        levelsRow->init(rowWidth, rowHeight, firstLevelNumber + LevelsRow::levelsCount * row, row == rowsCount - 1);
        uiLevelsRows_.push_back(levelsRow);
    }
    blockWidth_ = rowWidth;
    // No row, no block: a pack under five levels per background shows none.
    const int rows = static_cast<int>(uiLevelsRows_.size());
    // Spacing lies between rows, so there is one less of it than rows. For a pseudo height of 1000
    // and two rows: 2 x 318.2 + 61.4 = 697.8. The rows really made are counted, not the rows
    // planned.
    blockHeight_ = rows > 0 ? rowHeight * static_cast<float>(rows) + spacing * static_cast<float>(rows - 1) : 0.0f;
    if (uiRectTransform_) uiRectTransform_->setSizeDelta({blockWidth_, blockHeight_});
}

void BlockLevels::setY(float y) {
    if (!uiRectTransform_) return;
    const Engine::Vector2 position = uiRectTransform_->getAnchoredPosition();
    uiRectTransform_->setAnchoredPosition({position.x, y});
}

void BlockLevels::doGift(Engine::UI::RectTransform& parent, const Engine::Component& owner, PrizeChest::GiftEvent callback) {
    if (uiLevelsRows_.empty()) {
        // A block without rows has no chest: the gift goes on at once instead of keeping the scene waiting.
        Engine::Log::error("UI.Backgrounds.BlockLevels: the block has no row, so no chest plays the gift");
        if (callback) callback();
        return;
    }
    uiLevelsRows_.back()->doGift(parent, owner, std::move(callback));
}

} // namespace Korvalin::Lumetria::Game::UI::Backgrounds

/*
 * Lays out the unfound words in two columns inside a scrolling container, first as circles and,
 * after setFinalState(), as readable text. The readable words are built twice: the first pass lets
 * each text find its own font size, and a few updates later onUpdate() takes the smallest and
 * rebuilds the rows to suit it. Both builders remove the old rows, create the new ones, size the
 * container and only then place them. requestUpdate() starts the countdown behind both the
 * measuring and the scroll to the top.
 */
#include "puzzle/ui/game/hiddenwords/AcquisitionAdditionalWordsNotFoundWordsTable.h"

#include "data/utils/ScreenUtils.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "puzzle/ui/game/hiddenwords/AcquisitionAdditionalWordsNotFoundWordsHiddenWord.h"
#include "puzzle/ui/game/hiddenwords/AcquisitionAdditionalWordsNotFoundWordsOpenedWord.h"

#include <algorithm>

namespace Korvalin::Lumetria::Game::UI::Game {

using Engine::UI::RectTransform;

namespace {

// Rounds up, so an odd last word gets a row of its own: 5 words take 3 rows, and 0 words take
// none.
int rowsCount(std::size_t wordsCount) { return static_cast<int>((wordsCount + 1) / 2); }

} // namespace

void AcquisitionAdditionalWordsNotFoundWordsTable::initShow() { createHiddenWords(); }

void AcquisitionAdditionalWordsNotFoundWordsTable::postShow() { requestUpdate(); }

void AcquisitionAdditionalWordsNotFoundWordsTable::setFinalState() { createShownWords(); }

void AcquisitionAdditionalWordsNotFoundWordsTable::removeRows() {
    for (const auto& row : rows_) Engine::Object::destroy(row);
    rows_.clear();
    // These point into the rows just destroyed and must be emptied along with them.
    uiHiddenWords_.clear();
    uiOpenedWords_.clear();
}

float AcquisitionAdditionalWordsNotFoundWordsTable::getContainerHeight() const {
    const int rows = rowsCount(rows_.size());
    // Without rows the formula below would count minus one gap. Three rows of 20 with gaps of 5
    // give 70.
    if (rows == 0) return 0.0f;
    return static_cast<float>(rows) * rowHeight_ + static_cast<float>(rows - 1) * rowSpace_;
}

// Positions are measured upwards from the container's bottom left corner, so the row number is
// flipped to put the first words on top. With 5 words, rows of 20 and gaps of 5, index 0 is at y =
// 50, index 3 in the right column at 25, and index 4 at 0.
Engine::Vector2 AcquisitionAdditionalWordsNotFoundWordsTable::cellPosition(int index) const {
    const int rows = rowsCount(rows_.size());
    const int row = index / 2;
    const float x = index % 2 == 0 ? 0.0f : getColumnWidth() + tableHorizontalSpacePercent / 100.0f * blockWidth_;
    const float y = static_cast<float>(rows - 1 - row) * (rowHeight_ + rowSpace_);
    return {x, y};
}

void AcquisitionAdditionalWordsNotFoundWordsTable::applyContainerHeight() {
    if (parts_.uiRectTransformContainer) parts_.uiRectTransformContainer->setSizeDelta({blockWidth_, getContainerHeight()});
}

void AcquisitionAdditionalWordsNotFoundWordsTable::createHiddenWords() {
    removeRows();
    if (!parts_.uiRectTransformContainer || !parts_.uiHiddenWordTemplate) {
        Engine::Log::error("UI::Game::AcquisitionAdditionalWordsNotFoundWordsTable: the table has no rows to show the words in");
        return;
    }
    const float columnWidth = getColumnWidth();
    const float fullRowHeight = tableRowHeightPercent / 100.0f * blockHeight_;
    // One scale serves all rows, set by the word that overflows most. In a column 200 wide with
    // rows 40 high, 8 circles need 320, so the scale is 0.625 and the rows become 25 high: 8 x 25
    // is exactly 200.
    float scale = 1.0f;
    for (const auto& word : notFoundWords_) {
        const float circlesWidth = static_cast<float>(word.getLettersCount()) * fullRowHeight;
        if (circlesWidth > columnWidth) scale = std::min(scale, columnWidth / circlesWidth);
    }
    rowHeight_ = fullRowHeight * scale;
    rowSpace_ = tableVeticalSpacePercent / 100.0f * blockHeight_ * scale;
    auto container = parts_.uiRectTransformContainer->getObject();
    // All rows are created before any is placed, because cellPosition() and the container height
    // depend on the total count.
    for (std::size_t i = 0; i < notFoundWords_.size(); ++i) {
        rows_.push_back(Engine::instantiate(parts_.uiHiddenWordTemplate, "HiddenWord", container));
    }
    applyContainerHeight();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        auto row = rows_[i]->getComponent<AcquisitionAdditionalWordsNotFoundWordsHiddenWord>();
        auto& rect = row->getRectTransform();
        rect.setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.setPivot({0.0f, 0.0f});
        rect.setAnchoredPosition(cellPosition(static_cast<int>(i)));
        row->setWord(notFoundWords_[i], columnWidth, rowHeight_);
        uiHiddenWords_.push_back(row.get());
    }
}

// The first, measuring pass. The flag tells onUpdate() that font sizes are waiting to be read.
void AcquisitionAdditionalWordsNotFoundWordsTable::createShownWords() {
    buildShownWords(openedRowHeightPercent / 100.0f * blockHeight_, tableVeticalSpacePercent / 100.0f * blockHeight_);
    isOpenedWordsShown_ = true;
    requestUpdate();
}

void AcquisitionAdditionalWordsNotFoundWordsTable::buildShownWords(float rowHeight, float rowSpace) {
    removeRows();
    if (!parts_.uiRectTransformContainer || !parts_.uiOpenedWordTemplate) {
        Engine::Log::error("UI::Game::AcquisitionAdditionalWordsNotFoundWordsTable: the table has no rows to show the words in");
        return;
    }
    rowHeight_ = rowHeight;
    rowSpace_ = rowSpace;
    const float columnWidth = getColumnWidth();
    auto container = parts_.uiRectTransformContainer->getObject();
    for (std::size_t i = 0; i < notFoundWords_.size(); ++i) {
        rows_.push_back(Engine::instantiate(parts_.uiOpenedWordTemplate, "OpenedWord", container));
    }
    applyContainerHeight();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        auto row = rows_[i]->getComponent<AcquisitionAdditionalWordsNotFoundWordsOpenedWord>();
        auto& rect = row->getRectTransform();
        rect.setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.setPivot({0.0f, 0.0f});
        rect.setAnchoredPosition(cellPosition(static_cast<int>(i)));
        row->setWord(notFoundWords_[i], columnWidth, rowHeight_);
        uiOpenedWords_.push_back(row.get());
    }
}

// A new request restarts the count, so the wait runs from the latest change.
void AcquisitionAdditionalWordsNotFoundWordsTable::requestUpdate() {
    isNeedUpdate_ = true;
    needUpdateCounter_ = 0;
}

void AcquisitionAdditionalWordsNotFoundWordsTable::scrollToTop() {
    if (parts_.uiScrollRect) parts_.uiScrollRect->setVerticalNormalizedPosition(1.0f);
}

void AcquisitionAdditionalWordsNotFoundWordsTable::onUpdate(float) {
    if (!isNeedUpdate_) return;
    // Waits until needUpdateFrames updates have passed since the last request before touching the
    // scroll position or the font sizes.
    if (++needUpdateCounter_ < needUpdateFrames) return;
    isNeedUpdate_ = false;
    scrollToTop();
    if (!isOpenedWordsShown_) return;
    // Cleared before the rebuild, so the update requested at the end only scrolls; otherwise the
    // table would measure and rebuild itself over and over.
    isOpenedWordsShown_ = false;
    // Every word at the size of the one that had to shrink most.
    float smallest = static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().y);
    for (const auto* row : uiOpenedWords_) {
        // The font size is read right after, so the layout has to be settled here and now.
        row->getRectTransform().forceRebuildLayoutImmediate();
        smallest = std::min(smallest, row->getFontSize());
    }
    const float fullRowHeight = tableRowHeightPercent / 100.0f * blockHeight_;
    // Rows never grow beyond the normal height. If the smallest font is 30 and the normal height
    // 40, the factor is 0.75 and the rows become 30 high; as the row height also caps the font, no
    // word is then larger than the smallest one was.
    const float factor = smallest < fullRowHeight ? smallest / fullRowHeight : 1.0f;
    buildShownWords(factor * fullRowHeight, factor * tableVeticalSpacePercent / 100.0f * blockHeight_);
    // The rebuild changed the content height, so the table returns to the top once more after the
    // wait.
    requestUpdate();
}

} // namespace Korvalin::Lumetria::Game::UI::Game

/*
 * Builds the row of cells for a word and plays their showing and hiding. createLetters fills two
 * lists: one cell for each letter, and an opened overlay for each letter opened since the last
 * look. initLetters must follow it before the animations are played. The lists hold plain pointers
 * to objects owned by the scene, so clearing them destroys nothing, and createLetters only
 * appends, so the caller clears them first.
 */
#include "menu/ui/mainmenu/DailyWordLettersBlock.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "menu/ui/mainmenu/DailyWordLetter.h"

#include <algorithm>
#include <stdexcept>

namespace Korvalin::Lumetria::Game::UI::MainMenu {

void DailyWordLettersBlock::preInit() {
    UniversalWindowBlock::preInit();
    uiLetters_.clear();
    uiJustOpenedLetters_.clear();
}

float DailyWordLettersBlock::getCellWidth() const {
    // A block 1000 wide has gaps of 12.5 and cells of (1000 - 4 x 12.5) / 5 = 190.
    return (blockWidth_ - static_cast<float>(cellsPerWidth - 1) * getGap()) / static_cast<float>(cellsPerWidth);
}

void DailyWordLettersBlock::removeLettersAndClearLetterLists() {
    // Every cell under the block, also those a Next or a new word left behind.
    std::vector<std::shared_ptr<Engine::Object>> cells;
    // The cells are gathered first and destroyed in a second loop, so the list of children is not
    // changed while it is being walked.
    for (const auto& child : object()->getChildren()) {
        if (child->getComponent<DailyWordLetter>()) cells.push_back(child);
    }
    for (const auto& cell : cells) Engine::Object::destroy(cell);
    clearLetterLists();
}

void DailyWordLettersBlock::clearLetterLists() {
    uiLetters_.clear();
    uiJustOpenedLetters_.clear();
}

DailyWordLetter* DailyWordLettersBlock::makeCell(float width, float x) {
    auto cellObject = Engine::instantiate(uiLetterTemplate_, "DailyWordLetter", getObject());
    auto cell = cellObject->getComponent<DailyWordLetter>();
    if (!cell) throw std::logic_error("UI::MainMenu::DailyWordLettersBlock: the letter template makes no cell");
    auto& rect = *Engine::UI::RectTransform::of(cellObject);
    rect.setSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::horizontal, width);
    // The template anchors the cell and sets its pivot at the left, so x is the cell's left edge
    // measured from the block's.
    rect.setAnchoredPosition({x, rect.getAnchoredPosition().y});
    return cell.get();
}

void DailyWordLettersBlock::createLetters(const Common::LetterString& word, const std::set<int>& openedLetters,
                                          const std::set<int>& justOpenedLetters) {
    const int n = word.getLettersCount();
    const float w = blockWidth_;
    const float gap = getGap();
    const float cellWidth = getCellWidth();
    const float rowWidth = static_cast<float>(n) * cellWidth + static_cast<float>(std::max(n - 1, 0)) * gap;
    // Centres the row: in a block 1000 wide, three letters take 3 x 190 + 2 x 12.5 = 595 and start
    // at 202.5. A row wider than the block starts at a negative x.
    float x = w * 0.5f - rowWidth * 0.5f;
    for (int i = 0; i < n; ++i, x += cellWidth + gap) {
        DailyWordLetter* cell = makeCell(cellWidth, x);
        const bool isOpened = openedLetters.contains(i);
        // A letter opened before is drawn open. One just opened gets a closed cell with a hidden
        // open overlay at the same place; a just-opened index missing from openedLetters stays
        // closed and gets no overlay.
        if (isOpened && !justOpenedLetters.contains(i)) {
            cell->setOpenedState(word.getLetter(i));
        } else {
            cell->setClosedState();
        }
        uiLetters_.push_back(cell);
        if (isOpened && justOpenedLetters.contains(i)) {
            DailyWordLetter* overlay = makeCell(cellWidth, x);
            overlay->setOpenedState(word.getLetter(i));
            overlay->getObject()->setActive(false);
            uiJustOpenedLetters_.push_back(overlay);
        }
    }
    // Seven letters in a block 1000 wide take 1405, so the scale is about 0.71; short words are
    // never enlarged. An empty word has no width to divide by and keeps 1.
    const float scale = rowWidth > 0.0f ? std::min(w / rowWidth, 1.0f) : 1.0f;
    uiRectTransform_->setLocalScale({scale, scale, uiRectTransform_->getLocalScale().z});
}

void DailyWordLettersBlock::initLetters() {
    for (DailyWordLetter* cell : uiLetters_) cell->init();
    for (DailyWordLetter* overlay : uiJustOpenedLetters_) overlay->init();
}

void DailyWordLettersBlock::showLetters() {
    for (DailyWordLetter* cell : uiLetters_) cell->showAnim();
}

void DailyWordLettersBlock::showJustOpenedLetters() {
    for (DailyWordLetter* overlay : uiJustOpenedLetters_) {
        // Marks the overlay as revealed; hideLetters plays the hiding only for marked overlays, as
        // the others were never shown.
        overlay->setIsWasOpenedAlready(true);
        overlay->getObject()->setActive(true);
        overlay->showAnim();
    }
}

void DailyWordLettersBlock::hideLetters() {
    for (DailyWordLetter* cell : uiLetters_) cell->hideAnim();
    for (DailyWordLetter* overlay : uiJustOpenedLetters_) {
        if (overlay->getIsWasOpenedAlready()) overlay->hideAnim();
    }
}

} // namespace Korvalin::Lumetria::Game::UI::MainMenu

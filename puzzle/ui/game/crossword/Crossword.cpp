/*
 * Builds a grid of cells from a crossword, opens words and letters in it and reports progress to
 * the scene. form makes one cell per square, shared by the words that cross there, and fills the
 * lookups by position and by word. openWord and openLetter only ask cells to open; the bookkeeping
 * is done in opened, part of the interface that form hands to each cell. The closed, opened and
 * completed lists kept there decide what a hint may pick and whether the crossword is solved.
 */
#include "puzzle/ui/game/crossword/Crossword.h"

#include "common/extensions/ArrayExtensions.h"
#include "common/extensions/ListExtensions.h"
#include "data/Constants.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/interfaces/game/IWordOpened.h"
#include "puzzle/ui/game/crossword/CrosswordCell.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

namespace Korvalin::Lumetria::Game::UI::Game {

using Enums::Game::CrosswordCellState;
using Enums::Game::CrosswordResultCheck;

Crossword::Crossword(Engine::Template uiCellTemplate, std::shared_ptr<Engine::Object> openedCellsContainer,
                     std::shared_ptr<Engine::Object> closedCellsContainer)
    : uiCellTemplate_(std::move(uiCellTemplate)),
      openedCellsContainer_(std::move(openedCellsContainer)),
      closedCellsContainer_(std::move(closedCellsContainer)) {}

// The lists hold raw pointers into the destroyed objects, so they are all emptied together. The
// hint and scene interfaces stay, ready for the next form.
void Crossword::clearCells() {
    for (const auto& object : cellObjects_) Engine::Object::destroy(object);
    cellObjects_.clear();
    cells_.clear();
    words_.clear();
    closedCells_.clear();
    openedCells_.clear();
    openedWords_.clear();
}

void Crossword::form(const Common::CrosswordBase::Crossword& crossword) {
    if (!object() || !closedCellsContainer_ || !openedCellsContainer_ || !uiCellTemplate_) {
        throw std::logic_error("UI::Game::Crossword: form needs its object, both containers and a cell template");
    }
    {
        // words_ is keyed by the letters, so a repeated word would get no entry of its own.
        // Checking before clearCells leaves the current grid untouched on refusal.
        std::unordered_set<Common::LetterString> seen;
        for (const auto& word : crossword.getWords()) {
            if (!seen.insert(word.getWord()).second) {
                throw std::invalid_argument("UI::Game::Crossword: the crossword repeats the word \"" + word.getWord().toString() + "\"");
            }
        }
    }
    clearCells();

    for (const auto& word : crossword.getWords()) {
        const Common::LetterString& letters = word.getWord();
        std::vector<CrosswordCell*> wordCells;
        const int count = letters.getLettersCount();
        wordCells.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            Common::Point2I pos = word.getLetterPos(i);
            CrosswordCell* cell = nullptr;
            // A crossing square was already made by an earlier word, so it is reused and keeps the
            // letter that word gave it.
            if (auto found = cells_.find(pos); found != cells_.end()) {
                cell = found->second;
            } else {
                auto cellObject = Engine::instantiate(uiCellTemplate_, "Cell" + pos.toString(), closedCellsContainer_);
                auto created = cellObject->getComponent<CrosswordCell>();
                cell = created.get();
                if (!cell) {
                    throw std::logic_error("UI::Game::Crossword: the cell template has no CrosswordCell");
                }
                cell->init();
                cell->setHintsStateInterface(hintsStateInterface_);
                cell->setLetterOpenedInterface(this);
                cell->setLetter(letters.getLetter(i), CrosswordCellState::closed);
                cells_.emplace(pos, cell);
                closedCells_.push_back(cell);
                cellObjects_.push_back(std::move(cellObject));
            }
            // A cell collects one entry per word through it. If CAT and TEN cross at the T, that
            // cell holds CAT with index 2 and TEN with index 0, and the two words need five cells.
            cell->addWordInfo(letters, i);
            wordCells.push_back(cell);
        }
        words_.emplace(letters, std::move(wordCells));
    }
    // The size below comes from the first cell, so a crossword without letters stops here and
    // keeps the previous scale.
    if (closedCells_.empty()) return;

    // Every cell comes from one template, so the first one's closed square is the cell size.
    cellSize_ = closedCells_.front()->getCellSize();
    const float cw = cellSize_.x;
    const float ch = cellSize_.y;
    const float g = gapFactor * cw;
    const auto size = crossword.getSize();
    // Gaps lie only between squares: five columns of 100 with a gap of 7 make 5 * 100 + 4 * 7 =
    // 528.
    const float totalX = cw * static_cast<float>(size.width) + static_cast<float>(size.width - 1) * g;
    const float totalY = ch * static_cast<float>(size.height) + static_cast<float>(size.height - 1) * g;

    auto& area = *Engine::UI::RectTransform::of(object());
    // Brings the layout up to date first, so that the size read next is the current one.
    area.forceRebuildLayoutImmediate();
    Engine::Vector2 available = area.getSize();
    // Fits the width, then shrinks if the height overflows. A 528 by 528 grid in a 1056 by 792
    // area starts at 2, would be 1056 high, and so ends at 1.5.
    scale_ = totalX > 0.0f ? available.x / totalX : 1.0f;
    if (totalY > 0.0f && scale_ * totalY > available.y) scale_ = available.y / totalY;
    // Both containers need the same scale, because opened moves cells from one to the other.
    for (const auto& container : {openedCellsContainer_, closedCellsContainer_}) {
        if (auto* rect = Engine::UI::RectTransform::of(container)) rect->setLocalScale({scale_, scale_, 1.0f});
    }
    for (const auto& [pos, cell] : cells_) {
        cell->setParentScale(scale_);
        // Centres the grid on the container's origin: with five columns of 100, column 0 lies at
        // 50 - 264 = -214 and column 4 at -214 + 4 * 107 = 214.
        cell->setPos({cw / 2.0f - totalX / 2.0f + (cw + g) * static_cast<float>(pos.x),
                      ch / 2.0f - totalY / 2.0f + (ch + g) * static_cast<float>(pos.y)});
    }
}

void Crossword::setHintsStateInterface(Interfaces::Game::IHintsState* hintsState) {
    // Stored as well as passed on, so cells made by a later form get it too.
    hintsStateInterface_ = hintsState;
    for (const auto& [pos, cell] : cells_) cell->setHintsStateInterface(hintsState);
}

void Crossword::showAnim() {
    for (const auto& [pos, cell] : cells_) cell->showAnim();
}

void Crossword::hideAnim() {
    for (const auto& [pos, cell] : cells_) cell->hideAnim();
}

int Crossword::getClosedCellsCount() const {
    // The list alone would count too many: a cell stays in it until it reports or is claimed, even
    // once its state is no longer closed.
    return static_cast<int>(std::count_if(closedCells_.begin(), closedCells_.end(),
                                          [](const CrosswordCell* cell) { return cell->getState() == CrosswordCellState::closed; }));
}

CrosswordResultCheck Crossword::checkWord(const Common::LetterString& letters) const {
    auto found = words_.find(letters);
    if (found == words_.end()) return CrosswordResultCheck::notFound;
    // One cell in any state but opened, such as one still opening, makes the whole word notOpened.
    for (const CrosswordCell* cell : found->second) {
        if (cell->getState() != CrosswordCellState::opened) return CrosswordResultCheck::notOpened;
    }
    return CrosswordResultCheck::opened;
}

// The pointer leads into words_, so it is only good until the next form.
const std::vector<CrosswordCell*>* Crossword::getWordCells(const Common::LetterString& word) const {
    auto found = words_.find(word);
    return found == words_.end() ? nullptr : &found->second;
}

CrosswordCell* Crossword::getCell(Common::Point2I pos) const {
    auto found = cells_.find(pos);
    return found == cells_.end() ? nullptr : found->second;
}

void Crossword::openWord(const Common::LetterString& word, bool isWithoutAnimation, bool isSkipEvent) {
    const auto* wordCells = getWordCells(word);
    if (!wordCells) {
        Engine::Log::error("UI::Game::Crossword: openWord of \"" + word.toString() + "\", not a word of this crossword");
        return;
    }
    // Passes true for a whole-word opening, where openLetter passes false.
    for (CrosswordCell* cell : *wordCells) cell->open(true, isWithoutAnimation, isSkipEvent);
}

void Crossword::openLetter(const Common::LetterString& word, int letterIndex, bool isWithoutAnimation, bool isSkipEvent) {
    const auto* wordCells = getWordCells(word);
    // The index is checked for both ends before it is cast to an unsigned type, where a negative
    // one would turn huge.
    if (!wordCells || letterIndex < 0 || letterIndex >= static_cast<int>(wordCells->size())) {
        Engine::Log::error("UI::Game::Crossword: openLetter " + std::to_string(letterIndex) + " of \"" + word.toString() +
                           "\", not a letter of this crossword");
        return;
    }
    (*wordCells)[static_cast<std::size_t>(letterIndex)]->open(false, isWithoutAnimation, isSkipEvent);
}

void Crossword::quakeOpenedWord(const Common::LetterString& word) {
    const auto* wordCells = getWordCells(word);
    if (!wordCells) return;
    for (CrosswordCell* cell : *wordCells) cell->quakeAnim(Constants::quakeParametersWordNotFound, false);
}

CrosswordCell* Crossword::getRandomClosedLetterAndMakeItIndependent() {
    // A cell whose opening has begun is no longer a choice, even before it reports.
    std::vector<int> order = Common::Extensions::ListExtensions::indicesToArray(closedCells_);
    Common::Extensions::ArrayExtensions::shuffle(order);
    // A later priority is tried only when no closed cell of an earlier one is left. With
    // priorities 2, 1, 3, 1 the choice is between the second and the fourth cell, whichever comes
    // first in the shuffled order.
    for (int priority = 1; priority <= 3; ++priority) {
        for (int index : order) {
            CrosswordCell* cell = closedCells_[static_cast<std::size_t>(index)];
            if (cell->getState() != CrosswordCellState::closed) continue;
            if (cell->calcOpeningPriority() != priority) continue;
            cell->makeIndependent();
            // Erasing shifts the positions that order refers to, so the search has to end with
            // this cell.
            removeClosed(*cell);
            return cell;
        }
    }
    return nullptr;
}

// openedWords_ holds no word twice, so comparing sizes is enough. An empty grid is not a victory.
bool Crossword::checkVictory() const { return !words_.empty() && openedWords_.size() == words_.size(); }

bool Crossword::isWordComplete(const Common::LetterString& word) const {
    const auto* wordCells = getWordCells(word);
    if (!wordCells) return false;
    return std::all_of(wordCells->begin(), wordCells->end(),
                       [](const CrosswordCell* cell) { return cell->getState() == CrosswordCellState::opened; });
}

void Crossword::removeClosed(CrosswordCell& cell) {
    // The cell may already be gone from the list, which is fine.
    auto found = std::find(closedCells_.begin(), closedCells_.end(), &cell);
    if (found != closedCells_.end()) closedCells_.erase(found);
}

void Crossword::sync(CrosswordCell& uiCrosswordCell) {
    for (const auto& info : uiCrosswordCell.getWordsInfos()) {
        // Also skips unknown words, so getWordCells below cannot return null.
        if (!isWordComplete(info.word)) continue;
        for (CrosswordCell* other : *getWordCells(info.word)) {
            if (other != &uiCrosswordCell) other->sync();
        }
    }
}

void Crossword::opened(CrosswordCell& uiCrosswordCell, bool isAsWholeWord, bool isWithoutAnimation, bool isSkipEvent) {
    (void)isWithoutAnimation;
    // An independent cell left the closed list when it was claimed.
    if (!uiCrosswordCell.getIsIndependent()) removeClosed(uiCrosswordCell);
    openedCells_.push_back(&uiCrosswordCell);
    if (auto* rect = Engine::UI::RectTransform::of(uiCrosswordCell.object())) {
        rect->setParent(Engine::UI::RectTransform::of(openedCellsContainer_), true);
    }
    // A copy of the entries: a report may not change them, but the scene may re-enter the grid.
    const std::vector<CrosswordCell::WordInfo> infos = uiCrosswordCell.getWordsInfos();
    for (const auto& info : infos) {
        bool isComplete = isWordComplete(info.word);
        // If two cells of a word are both opened before either reports, both reports find the word
        // complete; this test lets only the first one add it.
        bool isKnown = std::find(openedWords_.begin(), openedWords_.end(), info.word) != openedWords_.end();
        if (isComplete && !isKnown) {
            // Recorded before the scene is told, so checkVictory called from openedWord already
            // counts this word. With isSkipEvent it is still recorded, only not reported.
            openedWords_.push_back(info.word);
            if (!isSkipEvent && wordOpenedInterface_) wordOpenedInterface_->openedWord(info.word);
            continue;
        }
        // Decided per word: a single letter at a crossing can complete one word, reported by
        // openedWord, and still be reported as a letter of the other.
        if (!isSkipEvent && !isAsWholeWord && wordOpenedInterface_) {
            wordOpenedInterface_->openedLetter(uiCrosswordCell, info.word, info.index);
        }
    }
}

// Claims a cell chosen elsewhere, in the same two steps as the random pick, so that no later hint
// can pick it.
void Crossword::makeIndependent(CrosswordCell& uiCrosswordCell) {
    uiCrosswordCell.makeIndependent();
    removeClosed(uiCrosswordCell);
}

} // namespace Korvalin::Lumetria::Game::UI::Game

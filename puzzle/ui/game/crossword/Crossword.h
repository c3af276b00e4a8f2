#pragma once

#include "common/LetterString.h"
#include "common/Point2I.h"
#include "common/crosswordbase/Crossword.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "puzzle/enums/game/CrosswordResultCheck.h"
#include "puzzle/interfaces/game/ILetterOpened.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine::UI {
class RectTransform;
}

namespace Korvalin::Lumetria::Game::Interfaces::Game {
class IHintsState;
class IWordOpened;
} // namespace Korvalin::Lumetria::Game::Interfaces::Game

namespace Korvalin::Lumetria::Game::UI::Game {

class CrosswordCell;

// The level's crossword on the game screen: one cell per square, scaled into its area. It
// judges a composed word against the crossword's words, opens words and letters, reports
// completed words and single letters to the scene, and picks the cell a hint opens.
class Crossword : public Engine::Component, public Interfaces::Game::ILetterOpened {
public:
    // The gap between squares as a share of the cell width, on both axes.
    static constexpr float gapFactor = 0.07f;

    // The cell template (a CrosswordCell on its root, e.g. CrosswordCell::stockTemplate) and
    // the two containers the cells live in; the grid's own object is the area to fit into.
    Crossword(Engine::Template uiCellTemplate, std::shared_ptr<Engine::Object> openedCellsContainer,
              std::shared_ptr<Engine::Object> closedCellsContainer);

    // Builds, places and scales every cell. A crossword that repeats a word is refused with
    // std::invalid_argument before any cell is made.
    void form(const Common::CrosswordBase::Crossword& crossword);
    void setHintsStateInterface(Interfaces::Game::IHintsState* hintsState);
    void setWordOpenedInterface(Interfaces::Game::IWordOpened* wordOpened) { wordOpenedInterface_ = wordOpened; }

    void showAnim();
    void hideAnim();

    // The closed cells no hint has claimed and whose opening has not begun.
    int getClosedCellsCount() const;
    // Allocation-free: judging a word is a lookup and a walk over its cells.
    Enums::Game::CrosswordResultCheck checkWord(const Common::LetterString& letters) const;
    // Opens every cell of a word of this crossword as one whole-word opening.
    void openWord(const Common::LetterString& word, bool isWithoutAnimation, bool isSkipEvent);
    // Opens the one cell at a letter of a word of this crossword.
    void openLetter(const Common::LetterString& word, int letterIndex, bool isWithoutAnimation, bool isSkipEvent);
    void quakeOpenedWord(const Common::LetterString& word);
    // Ordinary letters first, then crossings that start no word, then first letters, each in
    // one shuffled order; the chosen cell leaves the closed list. None when no cell is left.
    CrosswordCell* getRandomClosedLetterAndMakeItIndependent();
    const std::vector<Common::LetterString>& getOpenedWords() const { return openedWords_; }
    bool checkVictory() const;

    float getScale() const { return scale_; }
    Engine::Vector2 getCellSize() const { return cellSize_; }
    // None off the grid.
    CrosswordCell* getCell(Common::Point2I pos) const;
    // The word's cells in letter order; none for a word not in the crossword.
    const std::vector<CrosswordCell*>* getWordCells(const Common::LetterString& word) const;
    const std::vector<CrosswordCell*>& getClosedCells() const { return closedCells_; }
    const std::vector<CrosswordCell*>& getOpenedCells() const { return openedCells_; }
    int getWordsCount() const { return static_cast<int>(words_.size()); }

    void sync(CrosswordCell& uiCrosswordCell) override;
    void opened(CrosswordCell& uiCrosswordCell, bool isAsWholeWord, bool isWithoutAnimation, bool isSkipEvent) override;
    void makeIndependent(CrosswordCell& uiCrosswordCell) override;

private:
    bool isWordComplete(const Common::LetterString& word) const;
    void removeClosed(CrosswordCell& cell);
    void clearCells();

    Engine::Template uiCellTemplate_;
    std::shared_ptr<Engine::Object> openedCellsContainer_;
    std::shared_ptr<Engine::Object> closedCellsContainer_;
    Interfaces::Game::IHintsState* hintsStateInterface_ = nullptr;
    Interfaces::Game::IWordOpened* wordOpenedInterface_ = nullptr;
    std::unordered_map<Common::Point2I, CrosswordCell*> cells_;
    std::unordered_map<Common::LetterString, std::vector<CrosswordCell*>> words_;
    std::vector<CrosswordCell*> closedCells_;
    std::vector<CrosswordCell*> openedCells_;
    std::vector<Common::LetterString> openedWords_;
    // The cells' objects, so a raw cell stays valid for the grid's life.
    std::vector<std::shared_ptr<Engine::Object>> cellObjects_;
    float scale_ = 1.0f;
    Engine::Vector2 cellSize_;
};

} // namespace Korvalin::Lumetria::Game::UI::Game

#pragma once

#include "common/LetterString.h"

namespace Korvalin::Lumetria::Game::UI::Game {
class CrosswordCell;
}

namespace Korvalin::Lumetria::Game::Interfaces::Game {

// What the grid tells the game scene: a crossword word just became complete, or a single
// letter of a word that stays unfinished just opened.
class IWordOpened {
public:
    virtual void openedWord(const Common::LetterString& word) = 0;
    virtual void openedLetter(UI::Game::CrosswordCell& uiCell, const Common::LetterString& word, int letterIndex) = 0;

protected:
    IWordOpened() = default;
    IWordOpened(const IWordOpened&) = default;
    IWordOpened& operator=(const IWordOpened&) = default;
    virtual ~IWordOpened() = default;
};

} // namespace Korvalin::Lumetria::Game::Interfaces::Game

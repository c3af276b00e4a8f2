#pragma once

#include "common/LetterString.h"

namespace Korvalin::Lumetria::Game::UI::Game {
class CrosswordCell;
}

namespace Korvalin::Lumetria::Game::Interfaces::Game {

// What the grid reports of its openings that are not silent.
class IWordOpened {
public:
    virtual ~IWordOpened() = default;
    // Every cell of the word has finished opening; the word is already in the opened list.
    virtual void openedWord(const Common::LetterString& word) = 0;
    // A single cell finished opening and the word through it is not complete yet.
    virtual void openedLetter(UI::Game::CrosswordCell& uiCell, const Common::LetterString& word, int letterIndex) = 0;
};

} // namespace Korvalin::Lumetria::Game::Interfaces::Game

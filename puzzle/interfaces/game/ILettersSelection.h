#pragma once

#include "engine/core/Math.h"
#include "puzzle/enums/game/LetterSelectionMode.h"

namespace Korvalin::Lumetria::Game::UI::Game {
class Letter;
}

namespace Korvalin::Lumetria::Game::Interfaces::Game {

// The ring as its letters see it. Pointer positions are screen pixels; the ring converts them
// into its own space and ignores one it cannot convert.
class ILettersSelection {
public:
    virtual ~ILettersSelection() = default;
    virtual void begin(UI::Game::Letter& uiLetter, Enums::Game::LetterSelectionMode mode, bool isTutorial) = 0;
    virtual void add(UI::Game::Letter& uiLetter) = 0;
    virtual void startPointer(Engine::Vector2 screenPosition) = 0;
    virtual void updatePointer(Engine::Vector2 screenPosition) = 0;
    virtual void endPointer() = 0;
    // The selection has at least two letters and this is the one before the last.
    virtual bool checkForPrevious(const UI::Game::Letter& uiLetter) const = 0;
    // The selection is not empty and this is its last letter.
    virtual bool checkForLast(const UI::Game::Letter& uiLetter) const = 0;
    virtual void cancelLast() = 0;
    virtual void end() = 0;
    virtual Enums::Game::LetterSelectionMode getMode() const = 0;
    virtual bool getIsTutorialStageActive() const = 0;
    // The judged letters are still shown; a tap then starts a new word.
    virtual bool getIsWaitingTime() const = 0;
};

} // namespace Korvalin::Lumetria::Game::Interfaces::Game

#pragma once

namespace Korvalin::Lumetria::Game::UI::Game {
class CrosswordCell;
}

namespace Korvalin::Lumetria::Game::Interfaces::Game {

// A cell's calls to its grid.
class ILetterOpened {
public:
    virtual ~ILetterOpened() = default;
    // The cell's opening reached its "sync" moment.
    virtual void sync(UI::Game::CrosswordCell& uiCrosswordCell) = 0;
    // The cell's opening animation ended; the flags are the ones given to its open.
    virtual void opened(UI::Game::CrosswordCell& uiCrosswordCell, bool isAsWholeWord, bool isWithoutAnimation,
                        bool isSkipEvent) = 0;
    // A hammer tap claimed the cell.
    virtual void makeIndependent(UI::Game::CrosswordCell& uiCrosswordCell) = 0;
};

} // namespace Korvalin::Lumetria::Game::Interfaces::Game

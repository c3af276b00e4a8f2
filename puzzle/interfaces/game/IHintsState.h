#pragma once

namespace Korvalin::Lumetria::Game::UI::Game {
class CrosswordCell;
}

namespace Korvalin::Lumetria::Game::Interfaces::Game {

// The scene's hammer state as the grid's cells see it.
class IHintsState {
public:
    virtual ~IHintsState() = default;
    virtual bool getIsHammerActive() = 0;
    // A closed, unclaimed cell was tapped with the hammer: true when the hammer was applied
    // to it, and the cell then leaves the hint choice.
    virtual bool useHammer(UI::Game::CrosswordCell& uiCell) = 0;
};

} // namespace Korvalin::Lumetria::Game::Interfaces::Game

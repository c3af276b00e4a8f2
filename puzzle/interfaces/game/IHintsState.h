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
    // The cell was tapped with the hammer and already claimed from the hint choice.
    virtual void useHammer(UI::Game::CrosswordCell& uiCell) = 0;
};

} // namespace Korvalin::Lumetria::Game::Interfaces::Game

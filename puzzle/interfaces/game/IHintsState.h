#pragma once

namespace Korvalin::Lumetria::Game::UI::Game {
class CrosswordCell;
}

namespace Korvalin::Lumetria::Game::Interfaces::Game {

// The hammer hint's state as the grid's cells ask it.
class IHintsState {
public:
    virtual bool getIsHammerActive() = 0;
    virtual void useHammer(UI::Game::CrosswordCell& uiCell) = 0;

protected:
    IHintsState() = default;
    IHintsState(const IHintsState&) = default;
    IHintsState& operator=(const IHintsState&) = default;
    virtual ~IHintsState() = default;
};

} // namespace Korvalin::Lumetria::Game::Interfaces::Game

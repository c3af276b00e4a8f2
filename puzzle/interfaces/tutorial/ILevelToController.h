#pragma once

namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels {
class LevelBase;
}

namespace Korvalin::Lumetria::Game::Interfaces::Tutorial {

// A tutorial asks to be ended.
class ILevelToController {
public:
    virtual ~ILevelToController() = default;
    virtual void end(UI::Tutorial::Levels::LevelBase& tutorialLevel) = 0;
};

} // namespace Korvalin::Lumetria::Game::Interfaces::Tutorial

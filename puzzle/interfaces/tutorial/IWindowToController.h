#pragma once

namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels {
class LevelBase;
}

namespace Korvalin::Lumetria::Game::Interfaces::Tutorial {

// The tutorial window reports that its hide has ended, with the tutorial that showed it
// (none when it was forgotten).
class IWindowToController {
public:
    virtual ~IWindowToController() = default;
    virtual void onCloseEvent(UI::Tutorial::Levels::LevelBase* tutorialLevel) = 0;
};

} // namespace Korvalin::Lumetria::Game::Interfaces::Tutorial

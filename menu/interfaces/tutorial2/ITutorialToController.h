#pragma once

namespace Korvalin::Lumetria::Game::Interfaces::Tutorial2 {

// A menu tutorial asks to be ended.
class ITutorialToController {
public:
    virtual ~ITutorialToController() = default;
    virtual void end() = 0;

protected:
    ITutorialToController() = default;
    ITutorialToController(const ITutorialToController&) = default;
    ITutorialToController& operator=(const ITutorialToController&) = default;
};

} // namespace Korvalin::Lumetria::Game::Interfaces::Tutorial2

#pragma once

namespace Korvalin::Lumetria::Game::Interfaces::Tutorial2 {

// The menu tutorial window reports that its hide has ended.
class IWindowToController {
public:
    virtual ~IWindowToController() = default;
    virtual void onCloseEvent() = 0;

protected:
    IWindowToController() = default;
    IWindowToController(const IWindowToController&) = default;
    IWindowToController& operator=(const IWindowToController&) = default;
};

} // namespace Korvalin::Lumetria::Game::Interfaces::Tutorial2

#pragma once

namespace Korvalin::Lumetria::Game::UI::UniversalWindow {
class UniversalWindowLogic;
}

namespace Korvalin::Lumetria::Game::Interfaces::UniversalWindow {

// Who follows a window's show and hide, as a level lesson does: told once each has ended.
class IWindowWatcher {
public:
    virtual ~IWindowWatcher() = default;

    virtual void onWindowShown(UI::UniversalWindow::UniversalWindowLogic& window) = 0;
    virtual void onWindowHidden(UI::UniversalWindow::UniversalWindowLogic& window) = 0;

protected:
    IWindowWatcher() = default;
    IWindowWatcher(const IWindowWatcher&) = default;
    IWindowWatcher& operator=(const IWindowWatcher&) = default;
};

} // namespace Korvalin::Lumetria::Game::Interfaces::UniversalWindow

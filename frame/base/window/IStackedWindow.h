#pragma once

#include <memory>

namespace Engine {
class Object;
}

namespace Korvalin::Lumetria::Game::Managers::Window {

// A window as the scene's window stack holds it: the stack dims what was drawn before it and
// asks it to close when the dim is clicked. The toolkit's universal window fills it.
class IStackedWindow {
public:
    // The window's object: the dim is placed under it, and a window whose object is gone is
    // never called through the stack.
    virtual std::shared_ptr<Engine::Object> getWindowObject() const = 0;
    // A locked window, or one that refuses to close, stays open when the dim is clicked.
    virtual bool getIsLock() const = 0;
    virtual bool getIsCantCloseWindow() const = 0;
    virtual void hideAnim() = 0;

protected:
    ~IStackedWindow() = default;
};

} // namespace Korvalin::Lumetria::Game::Managers::Window

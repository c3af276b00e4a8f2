#pragma once

#include "data/MonoSingleton.h"
#include "frame/base/window/IStackedWindow.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {
class Object;
}

namespace Korvalin::Lumetria::Game::Managers::Window {

class DarknessScreen;

// A scene's stack of open modal windows, the latest on top, and its dimming screen, which is
// on exactly while the stack holds a window. A click on the dimming screen closes the top
// window unless it is locked or refuses to close. It belongs to its scene and goes with it.
class Manager final : public MonoSingleton<Manager> {
public:
    using UILogic = IStackedWindow;

    explicit Manager(DarknessScreen* uiDarknessScreen) : uiDarknessScreen_(uiDarknessScreen) {}

    void onCreate() override;
    void init();

    void pushUILogic(UILogic& uiLogic);
    // Removes the top entry, whichever window asks; on an empty stack logs an error and
    // changes nothing.
    void popUILogic();

    std::size_t getCount() const { return uiLogics_.size(); }
    // The top window; none when the stack is empty or the top window's object is gone.
    UILogic* getTop() const;
    DarknessScreen* getDarknessScreen() const { return uiDarknessScreen_; }

private:
    struct Entry {
        UILogic* uiLogic;
        // A window destroyed while open must not be called through the stack.
        std::weak_ptr<Engine::Object> object;
    };

    void onDarknessScreenClicked();
    // Moves the dimming screen just under the window, so it covers everything drawn before it.
    void placeDarknessUnder(Engine::Object* window);

    DarknessScreen* uiDarknessScreen_;
    std::vector<Entry> uiLogics_;
};

} // namespace Korvalin::Lumetria::Game::Managers::Window

#pragma once

#include "data/MonoSingleton.h"
#include "ui/console/Window.h"

#include <memory>

namespace Engine {
class Object;
}
namespace Engine::UI {
class Button;
class Image;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI::Console {

// The developer console's canvas: a button that opens and closes the console window. It
// lives across scenes; only a scene that holds one has a console.
class CanvasConsole final : public MonoSingleton<CanvasConsole> {
public:
    struct Parts {
        Engine::UI::Image* uiImageButtonConsole = nullptr;
        Engine::UI::Button* uiButtonConsole = nullptr;
        Window* uiWindowConsole = nullptr;
    };

    explicit CanvasConsole(Parts parts) : parts_(parts) {}

    // The scene object: a canvas with the button in the top left corner and the window,
    // closed, over the upper half of the screen.
    static std::shared_ptr<CanvasConsole> create();

    void onCreate() override;

    void setButtonAlpha(float alpha);
    void showWindow();
    void onButtonConsoleClicked();

    Window* getWindow() const { return parts_.uiWindowConsole; }
    Engine::UI::Button* getButton() const { return parts_.uiButtonConsole; }

private:
    Parts parts_;
};

} // namespace Korvalin::Lumetria::Game::UI::Console

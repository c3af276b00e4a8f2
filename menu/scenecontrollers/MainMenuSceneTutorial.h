#pragma once

#include "menu/ui/tutorial2/Element.h"

#include <memory>

namespace Engine {
class Object;
}
namespace Korvalin::Lumetria::Game::UI::Tutorial2 {
class Controller;
class Screen;
class Window;
} // namespace Korvalin::Lumetria::Game::UI::Tutorial2

namespace Korvalin::Lumetria::Game::SceneControllers {

// The main menu's tutorial layer: the tutorial screen (dark panel, frames, lifted buttons)
// and its window over everything made before it, and the tutorial controller. The buttons a
// lesson teaches carry their own elements.
class MainMenuSceneTutorial final {
public:
    static constexpr const char* playButtonID = "buttonPlay";
    static constexpr const char* dailyWordButtonID = "dailyWordButton";
    static constexpr const char* backgroundsButtonID = "backgroundsButton";
    static constexpr const char* tournamentButtonID = "tournamentButton";
    static constexpr Engine::Vector2 windowSize{900.0f, 380.0f};

    // Marks a menu button as a tutorial element; an empty id takes the object's name.
    static UI::Tutorial2::Element& markElement(Engine::Object& object, UI::Tutorial2::Element::Settings settings);

    // Made last under the canvas, so that it covers the menu.
    static MainMenuSceneTutorial build(const std::shared_ptr<Engine::Object>& canvas);

    UI::Tutorial2::Controller* getController() const { return controller_; }
    UI::Tutorial2::Screen* getScreen() const { return screen_; }
    UI::Tutorial2::Window* getWindow() const { return window_; }

private:
    UI::Tutorial2::Controller* controller_ = nullptr;
    UI::Tutorial2::Screen* screen_ = nullptr;
    UI::Tutorial2::Window* window_ = nullptr;
};

} // namespace Korvalin::Lumetria::Game::SceneControllers

#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <memory>

namespace Engine::UI {
class Button;
}
namespace Korvalin::Lumetria::Game::UI::Game {
class Letters;
}
namespace Korvalin::Lumetria::Game::UI::Tutorial {
class Controller;
class Screen;
class Window;
} // namespace Korvalin::Lumetria::Game::UI::Tutorial

namespace Korvalin::Lumetria::Game::SceneControllers {

// The game scene's level-tutorial layer: the tutorial screen (dark panel, frames, lifted
// elements, hand) and its window over everything made before it, the tutorial controller,
// and the tutorial elements on the controls the lessons teach.
class GameSceneTutorial final {
public:
    static constexpr const char* lettersID = "letters";
    static constexpr const char* letterID = "letter";
    static constexpr const char* shuffleButtonID = "shuffleButton";
    static constexpr const char* additionalWordsButtonID = "additionalWordsButton";
    static constexpr Engine::Color handColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Engine::Vector2 handSize{128.0f, 160.0f};
    // The fingertip: the point the hand shows sits under it.
    static constexpr Engine::Vector2 handPivot{0.42f, 0.91f};
    // The lesson window: its text on the left, its button on the right.
    static constexpr float windowWidth = 1020.0f;
    static constexpr float windowTopMargin = 16.0f;
    static constexpr float windowMargin = 20.0f;
    // Raised, it stays above the grid's area, which starts a tenth of the height down.
    static constexpr float windowMaxHeight = 172.0f;
    static constexpr float windowFontSize = 40.0f;
    static constexpr float windowButtonFontSize = 40.0f;
    static constexpr Engine::Vector2 windowButtonSize{230.0f, 96.0f};

    // A ring letter template whose letters carry the "letter" element.
    static Engine::Template withLetterElement(Engine::Template letterTemplate);
    // Marks an object as a tutorial element; an empty id takes the object's name.
    static void markElement(Engine::Object& object, const char* id = "");

    // Made last under the canvas, so that it covers the scene. Marks the ring and its shuffle
    // button and hands both elements to the ring.
    static GameSceneTutorial build(const std::shared_ptr<Engine::Object>& canvas, UI::Game::Letters& ring,
                                   Engine::UI::Button& shuffleButton);

    UI::Tutorial::Controller* getController() const { return controller_; }
    UI::Tutorial::Screen* getScreen() const { return screen_; }
    UI::Tutorial::Window* getWindow() const { return window_; }

private:
    UI::Tutorial::Controller* controller_ = nullptr;
    UI::Tutorial::Screen* screen_ = nullptr;
    UI::Tutorial::Window* window_ = nullptr;
};

} // namespace Korvalin::Lumetria::Game::SceneControllers

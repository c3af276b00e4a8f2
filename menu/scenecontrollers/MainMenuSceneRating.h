#pragma once

#include "engine/core/Math.h"

#include <memory>

namespace Engine {
class Object;
}
namespace Korvalin::Lumetria::Game::Types {
class DateTime;
}
namespace Korvalin::Lumetria::Game::UI::MainMenu::Rating {
class RatingButton;
class RatingWindow;
} // namespace Korvalin::Lumetria::Game::UI::MainMenu::Rating

namespace Korvalin::Lumetria::Game::SceneControllers {

// The menu's rating: its button and its window with the scale choice, the table, the period
// tabs and the time to the next week.
class MainMenuSceneRating final {
public:
    static UI::MainMenu::Rating::RatingButton& buildButton(const std::shared_ptr<Engine::Object>& canvas, Engine::Vector2 anchor);
    // Hidden, in the middle of the canvas; its countdown shows the time to the next week from
    // now. The scene needs a window stack.
    static UI::MainMenu::Rating::RatingWindow& buildWindow(const std::shared_ptr<Engine::Object>& canvas);
    // Whole seconds from now to the next Monday, 00:00 UTC.
    static int getSecondsToNextWeek(const Types::DateTime& now);
};

} // namespace Korvalin::Lumetria::Game::SceneControllers

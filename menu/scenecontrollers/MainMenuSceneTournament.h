#pragma once

#include "engine/core/Math.h"

#include <memory>

namespace Engine {
class Object;
}
namespace Korvalin::Lumetria::Game::UI::Gift {
class GiftScreen;
}
namespace Korvalin::Lumetria::Game::UI::MainMenu {
class ButtonTournament;
class NameWindow;
class TournamentWindow;
} // namespace Korvalin::Lumetria::Game::UI::MainMenu

namespace Korvalin::Lumetria::Game::SceneControllers {

// The menu's tournament: its button with the running tournament's picture and time, the
// standings window with the layer its chest flies in, and the window that asks for a name.
class MainMenuSceneTournament final {
public:
    static UI::MainMenu::ButtonTournament& buildButton(const std::shared_ptr<Engine::Object>& canvas, Engine::Vector2 anchor);
    // Hidden, in the middle of the canvas, with the chest's layer over it; prizes show on
    // giftScreen. The scene needs a window stack.
    static UI::MainMenu::TournamentWindow& buildWindow(const std::shared_ptr<Engine::Object>& canvas, UI::Gift::GiftScreen* giftScreen);
    // Hidden, over a dimming of its own.
    static UI::MainMenu::NameWindow& buildNameWindow(const std::shared_ptr<Engine::Object>& canvas);
};

} // namespace Korvalin::Lumetria::Game::SceneControllers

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
class ButtonDailyWord;
class DailyWordWindow;
} // namespace Korvalin::Lumetria::Game::UI::MainMenu

namespace Korvalin::Lumetria::Game::SceneControllers {

// The menu's daily word: its button with the time to the next word, and its window with the
// cells, the explanation beside the chest, the meaning, the countdown and Close / Next.
class MainMenuSceneDailyWord final {
public:
    static UI::MainMenu::ButtonDailyWord& buildButton(const std::shared_ptr<Engine::Object>& canvas, Engine::Vector2 anchor);
    // Hidden, in the middle of the canvas; its prize shows on giftScreen. The scene needs a
    // window stack.
    static UI::MainMenu::DailyWordWindow& buildWindow(const std::shared_ptr<Engine::Object>& canvas, UI::Gift::GiftScreen* giftScreen);
};

} // namespace Korvalin::Lumetria::Game::SceneControllers

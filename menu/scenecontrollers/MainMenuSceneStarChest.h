#pragma once

#include "engine/core/Math.h"

#include <memory>

namespace Engine {
class Object;
}
namespace Korvalin::Lumetria::Game::UI::MainMenu {
class ChestProgressBar;
}

namespace Korvalin::Lumetria::Game::SceneControllers {

// The menu's star-chest bar: the stars gathered towards the next chest on a bar that fills, the
// chest at its end, and the timer and multiplier badge that no rule uses yet (hidden).
class MainMenuSceneStarChest final {
public:
    static constexpr Engine::Vector2 barSize{720.0f, 80.0f};

    static UI::MainMenu::ChestProgressBar& build(const std::shared_ptr<Engine::Object>& canvas, Engine::Vector2 anchor);
};

} // namespace Korvalin::Lumetria::Game::SceneControllers

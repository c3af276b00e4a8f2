#pragma once

#include <memory>

namespace Engine {
class Object;
}
namespace Korvalin::Lumetria::Game::UI::Game {
class StarsProgressBar;
}

namespace Korvalin::Lumetria::Game::SceneControllers {

// The level's star bar at the top left: a dark pill, its fill, and over the fill three star
// sockets standing where the fill's round end is when each star is earned.
class GameSceneStarsBar final {
public:
    static constexpr const char* objectName = "StarsProgressBar";
    static constexpr float width = 500.0f;
    static constexpr float height = 100.0f;
    // Between the bar's rim and its fill.
    static constexpr float inset = 10.0f;
    static constexpr float socketSide = 72.0f;
    static constexpr float starSide = 54.0f;

    static UI::Game::StarsProgressBar* build(const std::shared_ptr<Engine::Object>& canvas);
};

} // namespace Korvalin::Lumetria::Game::SceneControllers

#pragma once

#include <memory>

namespace Engine {
class Object;
}
namespace Korvalin::Lumetria::Game::UI::Game {
class ScreenReplica;
}

namespace Korvalin::Lumetria::Game::SceneControllers {

// The game scene's praise and hidden-word ribbon: a rounded banner a little above the middle
// with the message and, under it, the experience and coins it brings, over a screen-wide tap
// blocker that is on only while a ribbon asks for it.
class GameSceneReplica final {
public:
    static constexpr const char* objectName = "ScreenReplica";
    static constexpr float ribbonY = 60.0f;

    static UI::Game::ScreenReplica* build(const std::shared_ptr<Engine::Object>& canvas);
};

} // namespace Korvalin::Lumetria::Game::SceneControllers

#pragma once

#include "frame/base/scenecontrollers/Base.h"

namespace Korvalin::Lumetria::Game::SceneControllers {

// The first scene's controller: goes straight on to "Start", without a wait.
class PreStart : public Base {
protected:
    Engine::Async<void> startController() override { co_await loadSceneAsync("Start"); }
};

} // namespace Korvalin::Lumetria::Game::SceneControllers

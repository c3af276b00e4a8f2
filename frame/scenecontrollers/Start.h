#pragma once

#include "frame/scenecontrollers/Base.h"

namespace Korvalin::Lumetria::Game::SceneControllers {

// The start scene's controller until the loading screen stands: it goes on to "MainMenu".
class Start : public Base {
protected:
    Engine::Async<void> startController() override { co_await loadSceneAsync("MainMenu"); }
};

} // namespace Korvalin::Lumetria::Game::SceneControllers

#pragma once

#include "frame/scenecontrollers/Placeholder.h"

namespace Korvalin::Lumetria::Game::SceneControllers {

// The Game scene's controller until its screens are built: the scene's name as a caption over the scene background.
class Game : public Placeholder {
public:
    Game() : Placeholder("Game", true) {}
};

} // namespace Korvalin::Lumetria::Game::SceneControllers

#pragma once

#include "frame/scenecontrollers/Placeholder.h"

namespace Korvalin::Lumetria::Game::SceneControllers {

// The Game scene's controller until its screens are built: the scene's name as a caption.
class Game : public Placeholder {
public:
    Game() : Placeholder("Game") {}
};

} // namespace Korvalin::Lumetria::Game::SceneControllers

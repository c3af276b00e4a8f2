#pragma once

#include "frame/scenecontrollers/Placeholder.h"

namespace Korvalin::Lumetria::Game::SceneControllers {

// The Backgrounds scene's controller until its screens are built: the scene's name as a caption.
class Backgrounds : public Placeholder {
public:
    Backgrounds() : Placeholder("Backgrounds") {}
};

} // namespace Korvalin::Lumetria::Game::SceneControllers

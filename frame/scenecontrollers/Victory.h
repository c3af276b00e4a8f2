#pragma once

#include "frame/scenecontrollers/Placeholder.h"

namespace Korvalin::Lumetria::Game::SceneControllers {

// The Victory scene's controller until its screens are built: the scene's name as a caption.
class Victory : public Placeholder {
public:
    Victory() : Placeholder("Victory") {}
};

} // namespace Korvalin::Lumetria::Game::SceneControllers

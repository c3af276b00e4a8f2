#pragma once

#include "frame/scenecontrollers/Placeholder.h"

namespace Korvalin::Lumetria::Game::SceneControllers {

// The MainMenu scene's controller until its screens are built: the scene's name as a caption over the scene background.
class MainMenu : public Placeholder {
public:
    MainMenu() : Placeholder("MainMenu", true) {}
};

} // namespace Korvalin::Lumetria::Game::SceneControllers

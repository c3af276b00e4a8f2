#pragma once

#include "frame/scenecontrollers/Placeholder.h"

namespace Korvalin::Lumetria::Game::SceneControllers {

// The Game scene's controller until its screens are built: the scene's name as a caption over
// the scene background, and the settings window whose language change reloads the scene.
class Game : public Placeholder {
public:
    Game() : Placeholder("Game", true) {}

protected:
    void onSharedScreensBuilt(const std::shared_ptr<Engine::Object>& canvas) override;

private:
    // Takes the player's data for the new language, then enters the scene anew; a failed
    // call leaves the scene as it is.
    Engine::Async<void> onLanguageChangedAsync();
};

} // namespace Korvalin::Lumetria::Game::SceneControllers

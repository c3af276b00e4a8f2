#pragma once

#include "frame/scenecontrollers/Base.h"

#include <string>

namespace Korvalin::Lumetria::Game::SceneControllers {

// A scene whose screens are not built yet: its controller shows the scene's name as a caption
// on a plain background, so a run can be seen to have reached it.
class Placeholder : public Base {
public:
    const std::string& getCaption() const { return caption_; }

protected:
    // With the scene background, the player's current background picture is behind the caption.
    explicit Placeholder(std::string caption, bool isSceneBackground = false)
        : caption_(std::move(caption)), isSceneBackground_(isSceneBackground) {}

    // Builds the caption's canvas in the scene, then shows the scene.
    Engine::Async<void> startController() override;

private:
    std::string caption_;
    bool isSceneBackground_;
};

} // namespace Korvalin::Lumetria::Game::SceneControllers

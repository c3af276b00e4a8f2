#pragma once

#include "engine/core/World.h"
#include "frame/scenes/scenecontrollers/Start.h"
#include "frame/base/sceneinit/ManagerTemplates.h"

#include <functional>
#include <string>
#include <vector>

namespace Korvalin::Lumetria::Game {

// The game's scenes: the first scene of the process, then "Start", "MainMenu", "Game",
// "Victory" and "Backgrounds". Each holds one initialiser and one controller.
class SceneList {
public:
    using ActivatedEvent = std::function<void(const std::string& sceneName)>;

    static constexpr const char* firstSceneName = "PreStart";

    // In build order, the first scene first.
    static const std::vector<std::string>& getSceneNames();

    // Registers every scene with world. A builder makes the scene's objects, then its
    // controller, and its initialiser last (whose creation boots the managers from templates
    // and may finish the initialisation at once); then it calls activatedEvent with the name.
    // startSettings are the loading screen's (shipped: the defaults).
    static void registerScenes(Engine::World& world, const SceneInit::ManagerTemplates& templates,
                               ActivatedEvent activatedEvent = {}, SceneControllers::Start::Settings startSettings = {});
};

} // namespace Korvalin::Lumetria::Game

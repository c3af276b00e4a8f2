#pragma once

#include "engine/core/Async.h"
#include "engine/core/Component.h"
#include "frame/base/ManagerReferences.h"
#include "frame/base/sceneinit/ManagerTemplates.h"

#include <memory>

namespace Korvalin::Lumetria::Game::SceneControllers {
class Base;
}

namespace Korvalin::Lumetria::Game::SceneInit {

// The first game code of every scene. When the engine creates it, it finds the eighteen
// process-wide managers, creating the missing ones (all of them in the first scene of the
// process), then runs the scene's own initialisation, which ends in finishInitialization: the
// audio flags go to the audio manager, the wait objects show again and the controller may
// start. Scene builders add it after the wait objects and the controller, so that every wait
// object has recorded its flag by then.
class Base : public Engine::Component {
public:
    struct Settings {
        // May be empty: the handshake is then skipped.
        std::shared_ptr<SceneControllers::Base> controller;
        ManagerTemplates templates;
    };

    explicit Base(Settings settings);

    // The boot, then startInit.
    void onCreate() final;

    bool getIsFirstInit() const { return isFirstInit_; }
    bool getIsInitializationFinished() const { return isInitializationFinished_; }
    const ManagerReferences& getManagers() const { return managers_; }
    const std::shared_ptr<SceneControllers::Base>& getController() const { return settings_.controller; }

    // Destroys the plain managers the boot made, newest first, as if the process started
    // again; for tests. The template-based ones go with their host's world.
    static void releasePlainManagers();

protected:
    // The scene's own initialisation; it must end with finishInitialization. An exception
    // escaping it is logged and the scene stays where it got.
    virtual Engine::Async<void> startInit() = 0;
    // Once per scene.
    void finishInitialization();

    ManagerReferences managers_;

private:
    void boot();

    Settings settings_;
    bool isFirstInit_ = false;
    bool isInitializationFinished_ = false;
};

} // namespace Korvalin::Lumetria::Game::SceneInit

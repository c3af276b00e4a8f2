#pragma once

#include "data/types/SceneEvents.h"
#include "engine/core/Async.h"
#include "engine/core/Component.h"
#include "engine/core/SceneLoadOperation.h"
#include "frame/base/ManagerReferences.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Korvalin::Lumetria::Game::SceneControllers {

// Drives its scene once both the engine has started it and the scene's initialiser has
// finished, whichever comes second. Every scene change goes through it: it first drops what
// the old scene registered with the managers that survive scene changes, then hands over to
// the scene loader. A scene change cancels no flow: the old controller lives until its scene
// is destroyed, and its flows hold its object to their end.
class Base : public Engine::Component {
public:
    void onStart() final;
    void onQuit() final;

    // Called by the initialiser when the scene's initialisation has ended.
    void finishInitialization();

    bool getIsStarted() const { return isStarted_; }
    bool getIsInitialized() const { return isInitialized_; }
    bool getIsControllerStarted() const { return isControllerStarted_; }
    const ManagerReferences& getManagers() const { return managers_; }

protected:
    Base() = default;

    // The scene's own start; run once as a fire-and-forget flow. An exception escaping it is
    // logged and the scene stays where it got.
    virtual Engine::Async<void> startController() = 0;
    virtual void onSceneShown() {}
    virtual void applicationExit() {}

    // Lets the scene be drawn again from the next frame if it held its picture back, then shows it.
    void showScene();
    // From the scene's creation: until the scene is shown, or for half a second at most, the
    // window keeps the last scene's picture rather than this one half built.
    void holdDrawingUntilShown();

    // Drops the scene's registrations, then loads the scene and activates it at once.
    Engine::Async<void> loadSceneAsync(std::string sceneName);
    // Loads in the background with activation held back, reporting 0 to 1 to progressEvent;
    // completes with the load when it waits for activation. Drops nothing.
    Engine::Async<std::shared_ptr<Engine::SceneLoadOperation>> startLoadSceneAsync(
        std::string sceneName, Types::SceneEvents::ProgressEvent progressEvent);
    // Drops the scene's registrations, then lets the held load activate and waits for it.
    Engine::Async<void> endLoadSceneAsync(std::shared_ptr<Engine::SceneLoadOperation> asyncOperation);

    ManagerReferences managers_;

private:
    void startBaseController();
    // Everything the scene registered with the persistent managers, synchronously, before
    // anything is handed to the scene loader.
    void dropSceneRegistrations();

    static constexpr std::uint32_t maxHeldFrames = 30;

    bool isStarted_ = false;
    bool isInitialized_ = false;
    bool isControllerStarted_ = false;
};

} // namespace Korvalin::Lumetria::Game::SceneControllers

#pragma once

#include "data/types/SceneEvents.h"
#include "engine/core/Async.h"
#include "engine/core/SceneLoadOperation.h"

#include <memory>
#include <optional>
#include <string>

namespace Korvalin::Lumetria::Game::Utils {

// Every scene change goes through here; it remembers the current and the previous scene, and
// so knows whether the current scene is the first of the process.
class SceneUtils {
public:
    static std::string getCurrentSceneName();
    static std::optional<std::string> getPreviousSceneName();
    static bool getIsFirstScene();

    // Loads and activates at once; completes when the new scene is active.
    static Engine::Async<void> loadAsync(std::string sceneName);
    // Loads in the background and completes with the load once it is held before activation.
    static Engine::Async<std::shared_ptr<Engine::SceneLoadOperation>> startLoadAsync(
        std::string sceneName, Types::SceneEvents::ProgressEvent progressEvent = {});
    static Engine::Async<void> endLoadAsync(std::shared_ptr<Engine::SceneLoadOperation> operation);

    // Forgets both names, as at process start; for tests.
    static void reset();
    // For tests that open a scene directly: the next one counts as reached from previousSceneName,
    // not as the first scene of the process.
    static void assumeEnteredFrom(std::string previousSceneName);

private:
    static std::shared_ptr<Engine::SceneLoadOperation> beginLoad(const std::string& sceneName);
    static void ensureCurrent();

    static inline std::optional<std::string> previousSceneName_;
    static inline std::optional<std::string> currentSceneName_;
};

} // namespace Korvalin::Lumetria::Game::Utils

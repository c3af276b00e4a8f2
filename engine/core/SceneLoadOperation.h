#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A background scene load. Progress rises over a few frames to exactly 0.9 and stays there
// while activation is held back; activation replaces the scene and completes the operation.
class SceneLoadOperation {
public:
    using CompletedHandler = std::function<void(SceneLoadOperation&)>;

    explicit SceneLoadOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    const std::string& getSceneName() const { return sceneName_; }
    float getProgress() const { return progress_; }
    bool isDone() const { return isDone_; }
    bool getAllowSceneActivation() const { return allowSceneActivation_; }
    void setAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
    // Handlers run once, on the main thread, when the scene is active; added, never replaced.
    void addCompletedHandler(CompletedHandler handler) { handlers_.push_back(std::move(handler)); }

private:
    friend class World;
    std::string sceneName_;
    float progress_ = 0.0f;
    int framesLoaded_ = 0;
    bool isDone_ = false;
    bool allowSceneActivation_ = true;
    std::vector<CompletedHandler> handlers_;
};

} // namespace Engine

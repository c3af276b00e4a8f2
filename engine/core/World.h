#pragma once

#include "engine/core/Object.h"
#include "engine/core/SceneLoadOperation.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// The live object tree: the current scene's roots, the roots kept across scene changes, the
// scene registry and the pending loads. The host drives it one frame at a time.
class World {
public:
    using SceneBuilder = std::function<void()>;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world game code talks to: the most recently created one still alive.
    static World* current();

    // Scene builders by name; a builder creates the scene's objects with Object::create.
    void registerScene(std::string name, SceneBuilder builder);
    bool hasScene(const std::string& name) const;
    // Replaces the current scene at once (the first scene of the process).
    bool loadScene(const std::string& name);
    // Starts a background load; null (with a logged error) when the scene is unknown.
    std::shared_ptr<SceneLoadOperation> loadSceneAsync(const std::string& name);
    const std::string& getActiveSceneName() const { return activeSceneName_; }

    const std::vector<std::shared_ptr<Object>>& getSceneRoots() const { return sceneRoots_; }
    const std::vector<std::shared_ptr<Object>>& getKeptRoots() const { return keptRoots_; }

    // Every component of type T on any object, active or not, kept roots first.
    template <typename T>
    std::vector<std::shared_ptr<T>> findObjectsOfType() const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto* roots : {&keptRoots_, &sceneRoots_}) {
            for (const auto& root : *roots) {
                auto part = root->template getComponentsInChildren<T>(true);
                found.insert(found.end(), part.begin(), part.end());
            }
        }
        return found;
    }

    // Keeps the scene from being drawn for at most maxFrames frames, until releaseDrawing() or
    // until another scene replaces it: a scene still setting itself up shows nothing half
    // built, and the window keeps the picture it showed last.
    void holdDrawing(std::uint32_t maxFrames) { drawHeldFrames_ = maxFrames; }
    void releaseDrawing() { drawHeldFrames_ = 0; }
    bool isDrawingHeld() const { return drawHeldFrames_ > 0; }
    // Counts a frame the host did not draw; true while the hold lasts.
    bool passHeldFrame();

    float getDeltaTime() const { return deltaTime_; }
    std::uint64_t getFrameCount() const { return frameCount_; }
    double getTimeSinceStart() const { return timeSinceStart_; }

    // Frame steps, called by the host in its fixed order.
    void beginFrame(float deltaTime);
    void runPendingStarts();
    void updateKept(float deltaTime);
    void updateScene(float deltaTime);
    void advanceSceneLoads();
    void runDeferredDestroys();
    void notifyFocus(bool hasFocus);
    void notifyQuit();
    // Destroys every object, kept ones included, running destroy handlers (shutdown).
    void destroyAll();

    // Bumped by every change of the tree, an active flag or a component list; the per-frame
    // snapshots are rebuilt only when it moved.
    void markChanged() { ++structureGeneration_; }
    std::uint64_t getStructureGeneration() const { return structureGeneration_; }

private:
    friend class Object;
    void addRoot(const std::shared_ptr<Object>& object);
    void removeRoot(Object* object);
    void makeKept(Object* root);
    void enqueueStart(const std::shared_ptr<Component>& component);
    void enqueueDestroy(const std::shared_ptr<Object>& object);
    void destroyNow(const std::shared_ptr<Object>& object);
    static void releaseChildren(Object& object);
    static void releaseComponents(Object& object);
    static void prefetchAhead(const ObjectList& siblings, std::size_t i);
    void activate(const std::shared_ptr<SceneLoadOperation>& operation);
    struct Snapshot {
        std::vector<Component*> components;
        std::uint64_t generation = ~std::uint64_t(0);
    };
    void collectUpdates(const std::vector<std::shared_ptr<Object>>& roots, Snapshot& snapshot);
    void runUpdates(const Snapshot& snapshot, float deltaTime);

    std::map<std::string, SceneBuilder> scenes_;
    std::string activeSceneName_;
    std::vector<std::shared_ptr<Object>> sceneRoots_;
    std::vector<std::shared_ptr<Object>> keptRoots_;
    std::vector<std::weak_ptr<Component>> pendingStarts_;
    std::vector<std::weak_ptr<Component>> startsRunning_;
    // Not yet started and inactive when last looked at: looked at again only once the tree or
    // an active flag changed, so an idle frame does not pay for them.
    std::vector<std::weak_ptr<Component>> dormantStarts_;
    std::uint64_t dormantCheckedAt_ = 0;
    std::vector<std::shared_ptr<Object>> pendingDestroys_;
    std::vector<std::shared_ptr<SceneLoadOperation>> loads_;
    // Kept between frames so an idle frame neither walks the tree nor allocates.
    Snapshot keptSnapshot_;
    Snapshot sceneSnapshot_;
    std::uint64_t structureGeneration_ = 0;
    float deltaTime_ = 0.0f;
    std::uint64_t frameCount_ = 0;
    std::uint32_t drawHeldFrames_ = 0;
    double timeSinceStart_ = 0.0;
    World* previous_ = nullptr;
};

} // namespace Engine

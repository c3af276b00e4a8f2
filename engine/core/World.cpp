#include "engine/core/World.h"

#include "engine/core/Guard.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Engine {
namespace {

World* currentWorld = nullptr;

// Progress of a background load, one step a frame; the last step is exactly 0.9.
constexpr float loadSteps[] = {0.3f, 0.6f, 0.9f};
constexpr int loadStepCount = 3;

} // namespace

World::World() : previous_(currentWorld) {
    currentWorld = this;
    keptSnapshot_.components.reserve(64);
    sceneSnapshot_.components.reserve(256);
    pendingStarts_.reserve(64);
}

World::~World() {
    destroyAll();
    if (currentWorld == this) currentWorld = previous_;
}

World* World::current() { return currentWorld; }

void World::registerScene(std::string name, SceneBuilder builder) { scenes_[std::move(name)] = std::move(builder); }

bool World::hasScene(const std::string& name) const { return scenes_.count(name) != 0; }

void World::addRoot(const std::shared_ptr<Object>& object) {
    markChanged();
    object->world_ = this;
    if (object->isKept_) keptRoots_.push_back(object);
    else sceneRoots_.push_back(object);
}

void World::removeRoot(Object* object) {
    markChanged();
    auto same = [object](const auto& r) { return r.get() == object; };
    std::erase_if(sceneRoots_, same);
    std::erase_if(keptRoots_, same);
}

void World::makeKept(Object* root) {
    markChanged();
    auto it = std::find_if(sceneRoots_.begin(), sceneRoots_.end(), [root](const auto& r) { return r.get() == root; });
    if (it == sceneRoots_.end()) return;
    keptRoots_.push_back(*it);
    sceneRoots_.erase(it);
}

void World::enqueueStart(const std::shared_ptr<Component>& component) { pendingStarts_.push_back(component); }

void World::enqueueDestroy(const std::shared_ptr<Object>& object) { pendingDestroys_.push_back(object); }

// A tree torn down at a scene change is cold: each child of a long list (a table's rows) is a
// chain of dependent reads, from the child to its lists, their entries, its own children and
// theirs. While one child goes, the walk asks for the links of the children after it, one
// link of the chain per distance, so the reads of several children are in flight at once.
namespace {

// Inlined on purpose: a function holding only prefetches counts as one without effects, and
// the compiler would drop its calls.
[[gnu::always_inline]] inline void prefetchLines(const void* block, int lines) {
    const auto* bytes = static_cast<const char*>(block);
    for (int i = 0; i < lines; ++i) __builtin_prefetch(bytes + 64 * i);
}

} // namespace

[[gnu::always_inline]] inline void World::prefetchAhead(const ObjectList& siblings, std::size_t i) {
    const std::size_t count = siblings.size();
    auto at = [&](std::size_t distance) -> const Object* {
        return i + distance < count ? siblings[i + distance].get() : nullptr;
    };
    if (const Object* o = at(10)) prefetchLines(o, 3);
    if (const Object* o = at(8)) {
        __builtin_prefetch(o->children_.data());
        __builtin_prefetch(o->components_.data());
    }
    if (const Object* o = at(6)) {
        for (const auto& c : o->components_) prefetchLines(c.get(), 4);
        for (const auto& g : o->children_) prefetchLines(g.get(), 3);
    }
    if (const Object* o = at(4)) {
        for (const auto& g : o->children_) {
            __builtin_prefetch(g->children_.data());
            __builtin_prefetch(g->components_.data());
        }
    }
    if (const Object* o = at(2)) {
        for (const auto& g : o->children_) {
            for (const auto& c : g->components_) prefetchLines(c.get(), 4);
        }
    }
}

void World::destroyNow(const std::shared_ptr<Object>& object) {
    if (object->isDestroyed_) return;
    // Children go first, so a parent's destroy handler still finds itself whole. While the
    // parent tears down its list only grows (a leaving child stays listed, and sibling order
    // is frozen), so an index walk needs no copy of it and a child a handler created
    // meanwhile goes too. Every child is destroyed after it: the list is dropped in one go.
    auto& children = object->children_;
    object->isTearingDown_ = true;
    for (std::size_t i = 0; i < children.size(); ++i) {
        prefetchAhead(children, i);
        std::shared_ptr<Object> child = children[i];
        destroyNow(child);
        // Held by nothing but the list now: its components can be reached only through the
        // list, so they go while they are close at hand, and the list frees a bare object.
        // A long list would otherwise be read cold a second time.
        if (child.use_count() == 2) releaseComponents(*child);
    }
    object->isTearingDown_ = false;
    releaseChildren(*object);
    // By index and raw pointer: a handler that adds a component must not pull the list from
    // under the loop.
    const auto& components = object->components_;
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].get();
        if (component->isDestroyed_) continue;
        guarded("a destroy handler", [&] { component->onDestroy(); });
        component->isDestroyed_ = true;
    }
    object->detachFromParent();
    object->isDestroyed_ = true;
    markChanged();
    // A child a destroy handler added after the walk is released with its parent.
    releaseChildren(*object);
}

// Leaves a destroyed object bare: no components, and no buffer for the children it let go.
void World::releaseComponents(Object& object) {
    object.firstComponent_ = nullptr;
    object.firstType_ = nullptr;
    ComponentList components;
    components.swap(object.components_);
    ObjectList().swap(object.children_);
}

void World::releaseChildren(Object& object) {
    auto& children = object.children_;
    // The children were read long ago in a long list: ask for each a few places ahead.
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (i + 8 < children.size()) prefetchLines(children[i + 8].get(), 3);
        children[i].reset();
    }
    children.clear();
}

bool World::loadScene(const std::string& name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) {
        Log::error("Engine: scene \"" + name + "\" is not registered");
        return false;
    }
    auto old = sceneRoots_;
    for (const auto& root : old) destroyNow(root);
    activeSceneName_ = name;
    // What held the old scene's picture back is gone with it.
    drawHeldFrames_ = 0;
    guarded("a scene builder", [&] { it->second(); });
    return true;
}

std::shared_ptr<SceneLoadOperation> World::loadSceneAsync(const std::string& name) {
    if (!hasScene(name)) {
        Log::error("Engine: scene \"" + name + "\" is not registered");
        return nullptr;
    }
    auto operation = std::make_shared<SceneLoadOperation>(name);
    loads_.push_back(operation);
    return operation;
}

void World::activate(const std::shared_ptr<SceneLoadOperation>& operation) {
    loadScene(operation->sceneName_);
    operation->progress_ = 1.0f;
    operation->isDone_ = true;
    auto handlers = std::move(operation->handlers_);
    operation->handlers_.clear();
    for (auto& handler : handlers) {
        guarded("a scene-load completion handler", [&] { handler(*operation); });
    }
}

void World::advanceSceneLoads() {
    // Only the oldest load moves, as one loader thread would; later ones wait their turn.
    if (loads_.empty()) return;
    auto operation = loads_.front();
    if (operation->framesLoaded_ < loadStepCount) {
        operation->progress_ = loadSteps[operation->framesLoaded_];
        ++operation->framesLoaded_;
        return;
    }
    if (!operation->allowSceneActivation_) return;
    loads_.erase(loads_.begin());
    activate(operation);
}

bool World::passHeldFrame() {
    if (drawHeldFrames_ == 0) return false;
    --drawHeldFrames_;
    return true;
}

void World::beginFrame(float deltaTime) {
    deltaTime_ = deltaTime;
    timeSinceStart_ += deltaTime;
    ++frameCount_;
}

void World::runPendingStarts() {
    const bool isDormantDue = !dormantStarts_.empty() && dormantCheckedAt_ != structureGeneration_;
    if (pendingStarts_.empty() && !isDormantDue) return;
    const std::uint64_t checkedAt = structureGeneration_;
    // Components created by a start handler start in the next frame.
    startsRunning_.swap(pendingStarts_);
    if (isDormantDue) {
        startsRunning_.insert(startsRunning_.begin(), dormantStarts_.begin(), dormantStarts_.end());
        dormantStarts_.clear();
    }
    for (auto& weak : startsRunning_) {
        auto component = weak.lock();
        if (!component || component->isDestroyed_ || component->isStarted_) continue;
        if (!component->isActiveAndEnabled()) {
            dormantStarts_.push_back(std::move(weak));
            continue;
        }
        component->isStarted_ = true;
        guarded("a start handler", [&] { component->onStart(); });
    }
    startsRunning_.clear();
    // A start handler that changed the tree moved the generation on: the next frame looks again.
    dormantCheckedAt_ = checkedAt;
}

void World::collectUpdates(const std::vector<std::shared_ptr<Object>>& roots, Snapshot& snapshot) {
    if (snapshot.generation == structureGeneration_) return;
    snapshot.components.clear();
    struct Walk {
        static void run(const Object& o, std::vector<Component*>& out) {
            if (!o.isActiveSelf()) return;
            // Only what has a per-frame update: most components have none.
            for (const auto& c : o.getComponents()) {
                if (c->hasUpdate_) out.push_back(c.get());
            }
            for (const auto& child : o.getChildren()) run(*child, out);
        }
    };
    for (const auto& root : roots) Walk::run(*root, snapshot.components);
    snapshot.generation = structureGeneration_;
}

void World::runUpdates(const Snapshot& snapshot, float deltaTime) {
    // Objects destroyed during the pass stay allocated until the end of the frame, so the
    // raw pointers of the snapshot remain valid. While nothing changed since the snapshot was
    // taken, every entry is known to be active; after a change each one is checked again.
    const std::uint64_t takenAt = structureGeneration_;
    const std::size_t count = snapshot.components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = snapshot.components[i];
        if (!component->isStarted_ || component->isDestroyed_) continue;
        if (structureGeneration_ != takenAt && !component->isActiveAndEnabled()) continue;
        try {
            component->onUpdate(deltaTime);
        } catch (...) {
            Detail::logEscapedException(std::current_exception(), "a per-frame handler");
        }
    }
}

void World::updateKept(float deltaTime) {
    collectUpdates(keptRoots_, keptSnapshot_);
    runUpdates(keptSnapshot_, deltaTime);
}

void World::updateScene(float deltaTime) {
    collectUpdates(sceneRoots_, sceneSnapshot_);
    runUpdates(sceneSnapshot_, deltaTime);
}

void World::runDeferredDestroys() {
    if (pendingDestroys_.empty()) return;
    auto destroys = std::move(pendingDestroys_);
    pendingDestroys_.clear();
    for (const auto& object : destroys) destroyNow(object);
}

void World::notifyFocus(bool hasFocus) {
    for (const auto* roots : {&keptRoots_, &sceneRoots_}) {
        auto copy = *roots;
        for (const auto& root : copy) {
            for (const auto& c : root->getComponentsInChildren<Component>(true)) {
                guarded("a focus handler", [&] { c->onFocusChanged(hasFocus); });
            }
        }
    }
}

void World::notifyQuit() {
    for (const auto* roots : {&keptRoots_, &sceneRoots_}) {
        auto copy = *roots;
        for (const auto& root : copy) {
            for (const auto& c : root->getComponentsInChildren<Component>(true)) {
                guarded("a quit handler", [&] { c->onQuit(); });
            }
        }
    }
}

void World::destroyAll() {
    runDeferredDestroys();
    auto scene = sceneRoots_;
    for (const auto& root : scene) destroyNow(root);
    auto kept = keptRoots_;
    for (const auto& root : kept) destroyNow(root);
    sceneRoots_.clear();
    keptRoots_.clear();
    loads_.clear();
    pendingStarts_.clear();
    dormantStarts_.clear();
}

} // namespace Engine

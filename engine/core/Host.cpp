#include "engine/core/Host.h"

#include "engine/backends/null/NullPlatform.h"
#include "engine/core/Async.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Guard.h"

#include <algorithm>

namespace Engine {
namespace {

Host* currentHost = nullptr;

} // namespace

Host::Host(std::unique_ptr<Platform> platform)
    : platform_(platform ? std::move(platform) : std::make_unique<NullPlatform>()), previous_(currentHost) {
    currentHost = this;
    handlers_.reserve(16);
    addedDuringPass_.reserve(4);
}

Host::~Host() {
    shutdown();
    if (currentHost == this) currentHost = previous_;
}

Host* Host::current() { return currentHost; }

Host::Token Host::addStageHandler(Stage stage, StageHandler handler) {
    Token token = nextToken_++;
    auto& list = passDepth_ > 0 ? addedDuringPass_ : handlers_;
    list.push_back({token, stage, std::move(handler)});
    return token;
}

void Host::removeStageHandler(Token token) {
    auto same = [token](const Entry& e) { return e.token == token; };
    std::erase_if(addedDuringPass_, same);
    if (passDepth_ == 0) {
        std::erase_if(handlers_, same);
        return;
    }
    // The running handler may be this one or sit behind it: mark now, compact after the pass.
    for (Entry& entry : handlers_) {
        if (entry.token == token) {
            entry.isRemoved = true;
            hasRemovedEntries_ = true;
        }
    }
}

void Host::runStage(Stage stage, float deltaTime) {
    // Handlers added during the pass run from this frame's next pass on; removed ones are
    // skipped at once.
    ++passDepth_;
    for (std::size_t i = 0; i < handlers_.size(); ++i) {
        Entry& entry = handlers_[i];
        if (entry.stage != stage || entry.isRemoved) continue;
        guarded("a stage handler", [&] { entry.handler(deltaTime); });
    }
    --passDepth_;
    if (passDepth_ == 0) finishPass();
}

void Host::finishPass() {
    if (hasRemovedEntries_) {
        std::erase_if(handlers_, [](const Entry& e) { return e.isRemoved; });
        hasRemovedEntries_ = false;
    }
    if (addedDuringPass_.empty()) return;
    for (Entry& entry : addedDuringPass_) handlers_.push_back(std::move(entry));
    addedDuringPass_.clear();
}

void Host::step(float deltaTime) {
    if (isShutDown_) return;
    world_.beginFrame(deltaTime);
    // 1. Input first, so this frame's handlers see this frame's touches.
    platform_->pollInput(world_);
    runStage(Stage::input, deltaTime);
    // 2. Starts of everything created since the last frame, then the kept managers; the frame
    //    timer is one of them, so timer continuations run before any scene element moves.
    world_.runPendingStarts();
    world_.updateKept(deltaTime);
    // 3. Scene components in hierarchy order, over a snapshot so that objects created or
    //    destroyed by a handler do not break the walk.
    world_.updateScene(deltaTime);
    // 4. Animations after the logic that started them this frame.
    runStage(Stage::animation, deltaTime);
    // 5. A pending scene activation, between update and draw, so no half-built scene updates.
    world_.advanceSceneLoads();
    // 6. Deferred destroys last among the tree's steps: nothing touched this frame vanishes mid-pass.
    world_.runDeferredDestroys();
    // 7. Work posted from other threads and platform callbacks, on the main thread.
    Dispatcher::main().drain();
    runStage(Stage::platformQueues, deltaTime);
    // 8. Draw what the frame left.
    runStage(Stage::render, deltaTime);
    platform_->render(world_);
}

std::uint64_t Host::runFor(float seconds, float deltaTime) {
    std::uint64_t frames = 0;
    double elapsed = 0.0;
    while (elapsed < static_cast<double>(seconds) && !isShutDown_) {
        step(deltaTime);
        elapsed += deltaTime;
        ++frames;
    }
    return frames;
}

bool Host::runUntil(const std::function<bool()>& predicate, float deltaTime, std::uint64_t maxFrames) {
    for (std::uint64_t i = 0; i < maxFrames; ++i) {
        if (predicate()) return true;
        step(deltaTime);
    }
    return predicate();
}

void Host::setFocus(bool hasFocus) { world_.notifyFocus(hasFocus); }

void Host::shutdown() {
    if (isShutDown_) return;
    isShutDown_ = true;
    world_.notifyQuit();
    world_.destroyAll();
    Dispatcher::main().drain();
    addedDuringPass_.clear();
    if (passDepth_ > 0) {
        // Shut down from inside a handler: the running one stays allocated until its pass ends.
        for (Entry& entry : handlers_) entry.isRemoved = true;
        hasRemovedEntries_ = true;
    } else {
        handlers_.clear();
    }
    CoroutineFrames::destroyAll();
}

} // namespace Engine

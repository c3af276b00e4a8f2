#include "engine/core/Host.h"

#include "engine/core/Async.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Guard.h"
#include "engine/core/NullPlatform.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

Host* currentHost = nullptr;

} // namespace

Host::Host(std::unique_ptr<Platform> platform)
    : platform_(platform ? std::move(platform) : std::make_unique<NullPlatform>()), previous_(currentHost) {
    currentHost = this;
    handlers_.reserve(16);
}

Host::~Host() {
    shutdown();
    if (currentHost == this) currentHost = previous_;
}

Host* Host::current() { return currentHost; }

HostServices* Host::currentServices() {
    return currentHost && !currentHost->services_.isClosed() ? &currentHost->services_ : nullptr;
}

HostServices& Host::requireServices(const char* what) {
    if (HostServices* services = currentServices()) return *services;
    throw std::logic_error(std::string(what) + " needs a running Engine::Host");
}

Host::Token Host::addStageHandler(Stage stage, StageHandler handler) {
    Token token = nextToken_++;
    handlers_.push_back({token, stage, std::move(handler)});
    return token;
}

void Host::removeStageHandler(Token token) {
    std::erase_if(handlers_, [token](const Entry& e) { return e.token == token; });
}

void Host::runStage(Stage stage, float deltaTime) {
    // By index: a handler may add handlers, which then run from this frame's next pass on.
    std::size_t count = handlers_.size();
    for (std::size_t i = 0; i < count && i < handlers_.size(); ++i) {
        if (handlers_[i].stage != stage) continue;
        guarded("a stage handler", [&] { handlers_[i].handler(deltaTime); });
    }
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
    if (auto* dispatcher = services_.find<Dispatcher>()) dispatcher->drain();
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
    if (auto* dispatcher = services_.find<Dispatcher>()) dispatcher->drain();
    handlers_.clear();
    CoroutineFrames::destroyAll();
    // Last: a worker joins here and finishes its queue (nothing written is lost); what it hands
    // back has no frame left to resume and is dropped with the dispatcher.
    services_.close();
}

} // namespace Engine

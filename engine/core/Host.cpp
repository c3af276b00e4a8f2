#include "engine/core/Host.h"

#include "engine/core/Async.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/NullPlatform.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

Host* currentHost = nullptr;

} // namespace

Host::Host(std::unique_ptr<Platform> platform) : Host(std::move(platform), Settings::get()) {}

Host::Host(std::unique_ptr<Platform> platform, Settings settings)
    : platform_(platform ? std::move(platform) : std::make_unique<NullPlatform>()),
      settings_(std::move(settings)),
      previous_(currentHost) {
    currentHost = this;
    handlers_.reserve(16);
    addedDuringPass_.reserve(4);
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

Async<void> Host::delay(float seconds) {
    if (std::isnan(seconds)) {
        Log::error("Engine: a delay of NaN seconds waits for the next frame");
        seconds = 0.0f;
    }
    AsyncSource<void> source;
    double due = time_ + static_cast<double>(std::max(seconds, 0.0f));
    if (delays_.empty() || due < nextDue_) nextDue_ = due;
    delays_.push_back({due, source});
    return source.task();
}

Async<void> Host::nextFrame() {
    AsyncSource<void> source;
    frameWaiters_.push_back(source);
    return source.task();
}

void Host::resumeWaits() {
    if (!frameWaiters_.empty()) {
        resumingFrames_.swap(frameWaiters_);
        for (auto& source : resumingFrames_) source.setValue();
        resumingFrames_.clear();
    }
    // A tolerance of 10 µs: float steps summed must not miss the frame a float delay names.
    const double now = time_ + 1e-5;
    if (delays_.empty() || nextDue_ > now) return;
    dueDelays_.clear();
    std::size_t kept = 0;
    double earliest = 0.0;
    for (auto& entry : delays_) {
        if (entry.due <= now) {
            dueDelays_.push_back(std::move(entry));
            continue;
        }
        if (kept == 0 || entry.due < earliest) earliest = entry.due;
        if (&delays_[kept] != &entry) delays_[kept] = std::move(entry);
        ++kept;
    }
    delays_.erase(delays_.begin() + static_cast<std::ptrdiff_t>(kept), delays_.end());
    nextDue_ = earliest;
    // Earlier deadlines first; equal ones in the order they were asked for.
    std::stable_sort(dueDelays_.begin(), dueDelays_.end(),
                     [](const Delay& a, const Delay& b) { return a.due < b.due; });
    std::vector<Delay> due;
    due.swap(dueDelays_);
    for (auto& entry : due) entry.source.setValue();
    due.clear();
    if (dueDelays_.empty()) dueDelays_.swap(due);
}

void Host::step(float deltaTime) {
    if (isShutDown_) return;
    world_.beginFrame(deltaTime);
    time_ += static_cast<double>(deltaTime);
    // 0. Flows waiting for this frame or for a delay that ran out, before anything else moves.
    resumeWaits();
    // 1. Input first, so this frame's handlers see this frame's touches.
    if (isTakingInput_) platform_->pollInput(world_);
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
    // 8. Draw what the frame left, unless the scene holds its picture back.
    runStage(Stage::render, deltaTime);
    if (world_.passHeldFrame()) return;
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

void Host::reportFlowFailure(std::string message, std::shared_ptr<Object> object) {
    ++failedFlowCount_;
    flowFailedEvent_.emit(FlowFailure{std::move(message), std::move(object)});
}

Host::Token Host::addQuitWait(QuitWait isPending) {
    Token token = nextToken_++;
    quitWaits_.emplace_back(token, std::move(isPending));
    return token;
}

void Host::removeQuitWait(Token token) {
    std::erase_if(quitWaits_, [token](const auto& wait) { return wait.first == token; });
}

bool Host::hasPendingQuitWait() const {
    return std::any_of(quitWaits_.begin(), quitWaits_.end(), [](const auto& wait) { return wait.second(); });
}

bool Host::finishBeforeQuit(float deltaTime, const std::function<void()>& beforeFrame, float maxSeconds) {
    if (isShutDown_) return true;
    // A frame time of zero would never reach the bound: count it in frames of the usual length.
    const double frameSeconds = std::isfinite(deltaTime) && deltaTime > 0.0f ? deltaTime : 1.0 / 60.0;
    const auto maxFrames = static_cast<std::uint64_t>(std::ceil(std::max(maxSeconds, 0.0f) / frameSeconds));
    isTakingInput_ = false;
    std::uint64_t frames = 0;
    bool isPending = hasPendingQuitWait();
    while (isPending && frames < maxFrames && !isShutDown_) {
        if (beforeFrame) beforeFrame();
        step(deltaTime);
        ++frames;
        isPending = hasPendingQuitWait();
    }
    isTakingInput_ = true;
    if (isPending && !isShutDown_) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%g", static_cast<double>(maxSeconds));
        Log::warning(std::string("Engine: quitting with work still under way after waiting ") + seconds + " s");
    }
    return !isPending;
}

void Host::setFocus(bool hasFocus) { world_.notifyFocus(hasFocus); }

void Host::shutdown() {
    if (isShutDown_) return;
    isShutDown_ = true;
    world_.notifyQuit();
    world_.destroyAll();
    addedDuringPass_.clear();
    quitWaits_.clear();
    if (passDepth_ > 0) {
        // Shut down from inside a handler: the running one stays allocated until its pass ends.
        for (Entry& entry : handlers_) entry.isRemoved = true;
        hasRemovedEntries_ = true;
    } else {
        handlers_.clear();
    }
    // Their flows are freed just below and are never resumed.
    delays_.clear();
    dueDelays_.clear();
    frameWaiters_.clear();
    resumingFrames_.clear();
    CoroutineFrames::destroyAll();
    // After the frames: a completion already handed back must not resume a flow whose objects
    // and managers have just been destroyed.
    if (auto* dispatcher = services_.find<Dispatcher>()) dispatcher->drain();
    // Last: a worker joins here and finishes its queue (nothing written is lost); what it hands
    // back has no frame left to resume and is dropped with the dispatcher.
    services_.close();
}

} // namespace Engine

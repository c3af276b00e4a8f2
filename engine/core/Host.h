#pragma once

#include "engine/core/Async.h"
#include "engine/core/HostServices.h"
#include "engine/core/Platform.h"
#include "engine/core/Settings.h"
#include "engine/core/Signal.h"
#include "engine/core/World.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// Runs the world one frame at a time in one fixed order (see step). Fixed dt makes a
// headless run repeat exactly.
class Host {
public:
    enum class Stage : std::uint8_t { input, animation, platformQueues, render };
    using StageHandler = std::function<void(float deltaTime)>;
    using Token = std::uint64_t;

    // An exception that escaped a flow: its text, and the object the flow held (none for a
    // flow of no component).
    struct FlowFailure {
        std::string message;
        std::shared_ptr<Object> object;
    };

    // Null platform when none is given. Without settings of its own a host starts from the
    // settings current when it is made (an enclosing host's, else Settings::standalone()).
    explicit Host(std::unique_ptr<Platform> platform = nullptr);
    Host(std::unique_ptr<Platform> platform, Settings settings);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    static Host* current();
    // The current host's services; none when no host runs or its services are gone.
    static HostServices* currentServices();
    // Throws std::logic_error naming what, when there is no running host to own the service.
    static HostServices& requireServices(const char* what);

    World& world() { return world_; }
    Platform& platform() { return *platform_; }
    HostServices& services() { return services_; }
    // What Settings::get() returns while this host is current.
    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }

    // Extra work in a stage, for engine subsystems (UI input, animators, HTTP, ads queues).
    Token addStageHandler(Stage stage, StageHandler handler);
    void removeStageHandler(Token token);

    void step(float deltaTime);
    // Steps whole frames of deltaTime until at least seconds have passed; returns frames run.
    std::uint64_t runFor(float seconds, float deltaTime);
    // Steps until the predicate holds or maxFrames ran; true when it held.
    bool runUntil(const std::function<bool()>& predicate, float deltaTime, std::uint64_t maxFrames);

    // The frame time run so far: the sum of every step's deltaTime.
    double getTime() const { return time_; }
    // Completes at the start of the first frame that brings the frame time seconds past now
    // (at the next frame for zero or less). Frame time, so a headless run repeats exactly.
    Async<void> delay(float seconds);
    // Completes at the start of the next frame.
    Async<void> nextFrame();

    // Emitted once the log has an exception that escaped a flow while this host was current,
    // from inside the failing flow: a handler takes note and acts later in the frame (a stage
    // handler), never destroying anything from there.
    Signal<const FlowFailure&>& getFlowFailedEvent() { return flowFailedEvent_; }
    std::uint64_t getFailedFlowCount() const { return failedFlowCount_; }
    // Called by the flows themselves.
    void reportFlowFailure(std::string message, std::shared_ptr<Object> object);

    // Work that a clean quit lets finish first (saves under way): the check is true while some
    // goes on. Only finishBeforeQuit asks; a normal frame never does.
    using QuitWait = std::function<bool()>;
    static constexpr float quitWaitSeconds = 2.0f;
    Token addQuitWait(QuitWait isPending);
    void removeQuitWait(Token token);
    bool hasPendingQuitWait() const;
    // For a clean quit, before shutdown: steps frames of deltaTime, taking no input, until no quit
    // wait holds, at most maxSeconds of frame time (a line is logged when that runs out).
    // beforeFrame runs ahead of each frame: the caller's pacing, or its wait for the file worker.
    // True when nothing was left pending.
    bool finishBeforeQuit(float deltaTime, const std::function<void()>& beforeFrame = {},
                          float maxSeconds = quitWaitSeconds);

    void setFocus(bool hasFocus);
    // Quit notices, then every object destroyed, every outstanding coroutine frame freed and
    // the host's services gone.
    void shutdown();
    bool isShutDown() const { return isShutDown_; }

private:
    void runStage(Stage stage, float deltaTime);
    void resumeWaits();

    void finishPass();

    struct Entry {
        Token token;
        Stage stage;
        StageHandler handler;
        bool isRemoved = false;
    };
    std::unique_ptr<Platform> platform_;
    Settings settings_;
    World world_;
    std::vector<Entry> handlers_;
    std::vector<std::pair<Token, QuitWait>> quitWaits_;
    bool isTakingInput_ = true;
    HostServices services_;
    // Handlers added while a pass runs wait here, so the running one never moves.
    std::vector<Entry> addedDuringPass_;
    int passDepth_ = 0;
    bool hasRemovedEntries_ = false;
    Token nextToken_ = 1;
    struct Delay {
        double due;
        AsyncSource<void> source;
    };
    // Each list has a twin it is swapped with while resuming, so waiting allocates no list
    // once they have grown, and a flow that waits again lands in the next round.
    std::vector<Delay> delays_;
    std::vector<Delay> dueDelays_;
    std::vector<AsyncSource<void>> frameWaiters_;
    std::vector<AsyncSource<void>> resumingFrames_;
    double time_ = 0.0;
    double nextDue_ = 0.0;
    Signal<const FlowFailure&> flowFailedEvent_{"a flow failure handler"};
    std::uint64_t failedFlowCount_ = 0;
    bool isShutDown_ = false;
    Host* previous_ = nullptr;
};

} // namespace Engine

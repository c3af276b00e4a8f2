#pragma once

#include "engine/core/Platform.h"
#include "engine/core/World.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

// Runs the world one frame at a time in one fixed order (see step). Fixed dt makes a
// headless run repeat exactly.
class Host {
public:
    enum class Stage : std::uint8_t { input, animation, platformQueues, render };
    using StageHandler = std::function<void(float deltaTime)>;
    using Token = std::uint64_t;

    // Null platform when none is given.
    explicit Host(std::unique_ptr<Platform> platform = nullptr);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    static Host* current();

    World& world() { return world_; }
    Platform& platform() { return *platform_; }

    // Extra work in a stage, for engine subsystems (UI input, animators, HTTP, ads queues).
    Token addStageHandler(Stage stage, StageHandler handler);
    void removeStageHandler(Token token);

    void step(float deltaTime);
    // Steps whole frames of deltaTime until at least seconds have passed; returns frames run.
    std::uint64_t runFor(float seconds, float deltaTime);
    // Steps until the predicate holds or maxFrames ran; true when it held.
    bool runUntil(const std::function<bool()>& predicate, float deltaTime, std::uint64_t maxFrames);

    void setFocus(bool hasFocus);
    // Quit notices, then every object destroyed and every outstanding coroutine frame freed.
    void shutdown();
    bool isShutDown() const { return isShutDown_; }

private:
    void runStage(Stage stage, float deltaTime);

    void finishPass();

    struct Entry {
        Token token;
        Stage stage;
        StageHandler handler;
        bool isRemoved = false;
    };
    std::unique_ptr<Platform> platform_;
    World world_;
    std::vector<Entry> handlers_;
    // Handlers added while a pass runs wait here, so the running one never moves.
    std::vector<Entry> addedDuringPass_;
    int passDepth_ = 0;
    bool hasRemovedEntries_ = false;
    Token nextToken_ = 1;
    bool isShutDown_ = false;
    Host* previous_ = nullptr;
};

} // namespace Engine

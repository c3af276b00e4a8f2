#pragma once

#include "engine/core/Async.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Host.h"
#include "engine/core/Worker.h"
#include "engine/resources/ResourceDatabase.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>

namespace TestSupport {

// Lets the file worker finish and runs its completions on this (the main) thread, round after
// round, until the task is done; then returns its result or rethrows its failure. No sleeps:
// each round waits for the worker to be idle.
template <typename T>
decltype(auto) finish(const Engine::Async<T>& task, int maxRounds = 1000) {
    for (int round = 0; round < maxRounds && !task.isDone(); ++round) {
        Engine::Worker::io().waitIdle();
        Engine::Dispatcher::main().drain();
    }
    if (!task.isDone()) throw std::runtime_error("finish: the task did not complete");
    return task.result();
}

// Lets the file worker and the resource loader finish what was asked of them, so that a frame
// after this finds their completions whatever the machine's speed.
inline void waitForBackgroundWork() {
    Engine::Worker::io().waitIdle();
    Engine::ResourceDatabase::waitForPendingLoads();
}

// Frames of seconds, each after the file worker and the resource loader finished what was asked
// of them, so that what a frame waits for arrives in it however loaded the machine is.
inline void runSettledFor(Engine::Host& host, float seconds, float frameTime) {
    const auto frames = static_cast<int>(seconds / frameTime + 0.5f);
    for (int i = 0; i < frames; ++i) {
        waitForBackgroundWork();
        host.step(frameTime);
    }
}

// As Host::runUntil, with the background work finished before each look and each frame.
inline bool runUntilSettled(Engine::Host& host, const std::function<bool()>& predicate, float frameTime,
                            std::uint64_t maxFrames) {
    return host.runUntil(
        [&] {
            waitForBackgroundWork();
            return predicate();
        },
        frameTime, maxFrames);
}

// Runs the pending completions without waiting for the task.
inline void drainCompletions() {
    Engine::Worker::io().waitIdle();
    Engine::Dispatcher::main().drain();
}

} // namespace TestSupport

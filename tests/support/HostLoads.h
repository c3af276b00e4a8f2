#pragma once

#include "engine/core/Async.h"
#include "engine/core/Host.h"
#include "engine/core/Worker.h"
#include "engine/resources/ResourceDatabase.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

namespace TestSupport {

// Steps the host frame by frame, letting each resource read finish first, until the task is
// done; then returns its result or rethrows its failure. Resource loads complete on the main
// thread in a frame after the one that asked, so a load of two requests takes a few frames.
template <typename T>
decltype(auto) finishOnHost(Engine::Host& host, const Engine::Async<T>& task, int maxFrames = 100) {
    for (int frame = 0; frame < maxFrames && !task.isDone(); ++frame) {
        Engine::ResourceDatabase::waitForPendingLoads();
        host.step(0.016f);
    }
    if (!task.isDone()) throw std::runtime_error("finishOnHost: the task did not complete");
    return task.result();
}

// Steps the host at frameTime, with the file worker and the resource loader idle before each
// look, until the task is done, then takes its result; a test failure if it is not done in
// maxFrames.
template <typename T>
void runOnHostToEnd(Engine::Host& host, const Engine::Async<T>& task, float frameTime, std::uint64_t maxFrames = 600) {
    ASSERT_TRUE(host.runUntil(
        [&] {
            Engine::ResourceDatabase::waitForPendingLoads();
            Engine::Worker::io().waitIdle();
            return task.isDone();
        },
        frameTime, maxFrames));
    task.result();
}

} // namespace TestSupport

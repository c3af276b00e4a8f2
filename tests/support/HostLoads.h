#pragma once

#include "engine/core/Async.h"
#include "engine/core/Host.h"
#include "engine/resources/ResourceDatabase.h"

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

} // namespace TestSupport

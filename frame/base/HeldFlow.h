#pragma once

#include "engine/core/Async.h"
#include "engine/core/Component.h"

#include <memory>

namespace Korvalin::Lumetria::Game {

// Runs a component's task to its end as a fire-and-forget flow that holds the component's
// object meanwhile: a scene change destroys the object but must not free a member coroutine
// that is still suspended. A failure is logged and ends only this flow.
template <typename T>
Engine::Flow runHeldFlow(const Engine::Component& owner, Engine::Async<T> task) {
    std::shared_ptr<Engine::Object> keep = owner.getObject();
    co_await task;
}

} // namespace Korvalin::Lumetria::Game

/*
 * Collects callbacks under a mutex and runs them in posting order on the thread that calls drain.
 */
#include "engine/core/Dispatcher.h"

#include "engine/core/Async.h"
#include "engine/core/Host.h"

#include <utility>

namespace Engine {

void Dispatcher::post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
}

std::size_t Dispatcher::drain() {
    {
        std::lock_guard lock(mutex_);
        if (queue_.empty()) return 0;
        // The callbacks then run unlocked, so one that posts does not deadlock; its work lands in
        // queue_.
        running_.swap(queue_);
    }
    std::size_t count = running_.size();
    for (auto& work : running_) {
        try {
            work();
        } catch (...) {
            Detail::logEscapedException(std::current_exception(), "a dispatched callback");
        }
    }
    // Left filled, these would be swapped back into queue_ and run again.
    running_.clear();
    return count;
}

bool Dispatcher::isEmpty() const {
    std::lock_guard lock(mutex_);
    return queue_.empty();
}

Dispatcher& Dispatcher::main() { return Host::requireServices("Engine::Dispatcher::main").get<Dispatcher>(); }

} // namespace Engine

#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

// A locked queue of work posted from other threads (file I/O, platform callbacks), drained on
// the main thread once a frame. Work posted while draining waits for the next drain.
class Dispatcher {
public:
    void post(std::function<void()> work);
    // Runs what was queued before the call; returns how many ran. A failing item is logged.
    std::size_t drain();
    bool isEmpty() const;

    // The current host's main-thread dispatcher, drained in its platform-queue step. Main
    // thread only: other threads post to a dispatcher they were handed.
    static Dispatcher& main();

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
    std::vector<std::function<void()>> running_;
};

} // namespace Engine

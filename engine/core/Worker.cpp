#include "engine/core/Worker.h"

#include "engine/core/Host.h"
#include "engine/core/Log.h"

namespace Engine {

Worker::Worker(Dispatcher& completions) : completions_(completions) {}

Worker::~Worker() {
    {
        std::lock_guard lock(mutex_);
        isStopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

Worker& Worker::io() {
    // The dispatcher is made first so that it outlives the worker, which finishes its queue
    // when the host's services go.
    Dispatcher& completions = Dispatcher::main();
    return Host::requireServices("Engine::Worker::io").get<Worker>(completions);
}

void Worker::post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        ++unfinished_;
        // Started on first use, so a process that never does file work has no extra thread.
        if (!thread_.joinable()) thread_ = std::thread([this] { loop(); });
    }
    wake_.notify_one();
}

void Worker::waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return unfinished_ == 0; });
}

void Worker::loop() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return isStopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        try {
            job();
        } catch (...) {
            // `run` catches its own work's failures; this is a bare posted job.
            Log::error("Engine::Worker: a background job threw");
        }
        job = nullptr;
        lock.lock();
        if (--unfinished_ == 0) idle_.notify_all();
    }
}

} // namespace Engine

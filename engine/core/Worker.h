#pragma once

#include "engine/core/Async.h"
#include "engine/core/Dispatcher.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>

namespace Engine {

// One background thread for blocking work (file reads and writes), so that the main thread
// never waits for a disk. Jobs run one at a time in the order they were posted; a job must
// not touch coroutines or main-thread state: `run` hands its result back to the main thread
// through a dispatcher, where the awaiting code resumes.
class Worker {
public:
    // Completions go to `completions`, the host's Dispatcher::main() for its io() worker.
    explicit Worker(Dispatcher& completions);
    // Finishes every queued job, then joins the thread.
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // The current host's file-I/O worker; it goes with the host's services.
    static Worker& io();

    void post(std::function<void()> job);

    // Blocks until every job posted so far has finished (their completions are then queued on
    // the dispatcher). For shutdown and tests; never called in a frame.
    void waitIdle();

    // Runs `work` on the worker and completes the returned task on the main thread, with the
    // value it returned or the exception it threw.
    template <typename F>
    auto run(F work) -> Async<std::invoke_result_t<F&>> {
        using R = std::invoke_result_t<F&>;
        AsyncSource<R> source;
        Async<R> task = source.task();
        // The source is moved, never copied, off the main thread: its state is touched only
        // by the completion below, which runs on the main thread.
        post([work = std::move(work), source = std::move(source), completions = &completions_]() mutable {
            auto outcome = std::make_shared<Outcome<R>>();
            try {
                if constexpr (std::is_void_v<R>) {
                    work();
                } else {
                    outcome->value.emplace(work());
                }
            } catch (...) {
                outcome->error = std::current_exception();
            }
            completions->post([source = std::move(source), outcome]() mutable {
                if (outcome->error) {
                    source.setException(outcome->error);
                } else if constexpr (std::is_void_v<R>) {
                    source.setValue();
                } else {
                    source.setValue(std::move(*outcome->value));
                }
            });
        });
        return task;
    }

private:
    template <typename R>
    struct Outcome {
        std::optional<std::conditional_t<std::is_void_v<R>, bool, R>> value;
        std::exception_ptr error;
    };

    void loop();

    Dispatcher& completions_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    std::size_t unfinished_ = 0;
    bool isStopping_ = false;
    std::thread thread_;
};

} // namespace Engine

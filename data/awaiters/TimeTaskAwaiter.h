#pragma once

#include "data/time/Task.h"
#include "engine/core/Async.h"

#include <coroutine>
#include <memory>

namespace Korvalin::Lumetria::Game::Awaiters {

// Lets a flow wait on a frame-timer task; it resumes inside the timer's update.
class TimeTaskAwaiter {
public:
    explicit TimeTaskAwaiter(std::shared_ptr<Managers::Time::Task> task) : task_(std::move(task)) {}

    bool await_ready() const { return task_->getIsCompleted(); }
    // Replaces any earlier handler: a task awaited twice resumes only the last waiter.
    void await_suspend(std::coroutine_handle<> continuation) {
        // Through an engine task, so a completion after shutdown resumes no freed flow.
        Engine::AsyncSource<> done;
        done.task().await_suspend(continuation);
        task_->setCompletedEvent([done]() mutable { done.setValue(); });
    }
    std::shared_ptr<Managers::Time::Task> await_resume() const { return task_; }

private:
    std::shared_ptr<Managers::Time::Task> task_;
};

struct TimeTaskExtensions {
    static TimeTaskAwaiter getAwaiter(std::shared_ptr<Managers::Time::Task> task) {
        return TimeTaskAwaiter(std::move(task));
    }
};

} // namespace Korvalin::Lumetria::Game::Awaiters

namespace Korvalin::Lumetria::Game::Managers::Time {

inline Awaiters::TimeTaskAwaiter operator co_await(std::shared_ptr<Task> task) {
    return Awaiters::TimeTaskExtensions::getAwaiter(std::move(task));
}

} // namespace Korvalin::Lumetria::Game::Managers::Time

#pragma once

#include "data/types/SceneEvents.h"
#include "engine/core/Async.h"
#include "engine/core/SceneLoadOperation.h"

#include <coroutine>
#include <memory>
#include <optional>

namespace Korvalin::Lumetria::Game::Awaiters {

// Waits until a background scene load is loaded and held back from activation. The persistent
// scene manager feeds it progress; a report of exactly 1 completes it.
class StartLoadSceneAwaiter : public std::enable_shared_from_this<StartLoadSceneAwaiter> {
public:
    // Holds the load back and registers with the scene manager, which reports at once.
    // Throws std::logic_error when the scene manager does not exist.
    static std::shared_ptr<StartLoadSceneAwaiter> create(std::shared_ptr<Engine::SceneLoadOperation> asyncOperation,
                                                         Types::SceneEvents::ProgressEvent progressEvent = {});

    StartLoadSceneAwaiter(const StartLoadSceneAwaiter&) = delete;
    StartLoadSceneAwaiter& operator=(const StartLoadSceneAwaiter&) = delete;

    // The coroutine side refers to the shared awaiter, never to a copy of it.
    struct Awaiting {
        StartLoadSceneAwaiter* self;
        bool await_ready() const { return self->isCompleted_; }
        // A later registration replaces an earlier one.
        void await_suspend(std::coroutine_handle<> continuation) {
            self->action_.emplace();
            self->action_->task().await_suspend(continuation);
        }
        std::shared_ptr<Engine::SceneLoadOperation> await_resume() const { return self->asyncOperation_; }
    };
    Awaiting getAwaiter() { return Awaiting{this}; }
    friend Awaiting operator co_await(StartLoadSceneAwaiter& awaiter) { return awaiter.getAwaiter(); }

    bool getIsCompleted() const { return isCompleted_; }

private:
    StartLoadSceneAwaiter(std::shared_ptr<Engine::SceneLoadOperation> asyncOperation,
                          Types::SceneEvents::ProgressEvent progressEvent);
    void onProgress(float progress);

    std::shared_ptr<Engine::SceneLoadOperation> asyncOperation_;
    Types::SceneEvents::ProgressEvent progressEvent_;
    bool isCompleted_ = false;
    // An engine task, so a report after shutdown resumes no freed flow.
    std::optional<Engine::AsyncSource<>> action_;
};

} // namespace Korvalin::Lumetria::Game::Awaiters

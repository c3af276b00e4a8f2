#pragma once

#include "engine/core/Async.h"
#include "engine/core/SceneLoadOperation.h"

#include <coroutine>
#include <memory>

namespace Korvalin::Lumetria::Game::Awaiters {

// Waits for an engine scene load to finish (the new scene active).
class AsyncOperationAwaiter {
public:
    explicit AsyncOperationAwaiter(std::shared_ptr<Engine::SceneLoadOperation> operation)
        : operation_(std::move(operation)) {}

    AsyncOperationAwaiter& getAwaiter() { return *this; }

    bool await_ready() const { return operation_->isDone(); }
    void await_suspend(std::coroutine_handle<> continuation) {
        // Through an engine task, so a completion after shutdown resumes no freed flow.
        Engine::AsyncSource<> done;
        done.task().await_suspend(continuation);
        operation_->addCompletedHandler([done](Engine::SceneLoadOperation&) mutable { done.setValue(); });
    }
    std::shared_ptr<Engine::SceneLoadOperation> await_resume() const { return operation_; }

private:
    std::shared_ptr<Engine::SceneLoadOperation> operation_;
};

struct AsyncOperationExtensions {
    static AsyncOperationAwaiter getAwaiter(std::shared_ptr<Engine::SceneLoadOperation> operation) {
        return AsyncOperationAwaiter(std::move(operation));
    }
};

// Lets the held-back load activate its scene, then waits for it to finish.
class EndLoadSceneAwaiter : public AsyncOperationAwaiter {
public:
    explicit EndLoadSceneAwaiter(std::shared_ptr<Engine::SceneLoadOperation> operation)
        : AsyncOperationAwaiter(allow(std::move(operation))) {}

    EndLoadSceneAwaiter& getAwaiter() { return *this; }

private:
    static std::shared_ptr<Engine::SceneLoadOperation> allow(std::shared_ptr<Engine::SceneLoadOperation> operation) {
        operation->setAllowSceneActivation(true);
        return operation;
    }
};

} // namespace Korvalin::Lumetria::Game::Awaiters

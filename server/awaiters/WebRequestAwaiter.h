#pragma once

#include "engine/core/Async.h"
#include "engine/net/WebRequestAsyncOperation.h"

#include <coroutine>
#include <memory>
#include <utility>

namespace Korvalin::Lumetria::Game::Awaiters {

// Lets a flow wait for a web request it sent; the flow resumes on the main thread inside the
// frame in which the request completes. A flow destroyed while waiting is never resumed.
class WebRequestAwaiter {
public:
    explicit WebRequestAwaiter(Engine::WebRequestAsyncOperation operation) : operation_(std::move(operation)) {}
    ~WebRequestAwaiter() {
        if (token_ != 0) operation_.removeCompletedHandler(token_);
    }
    WebRequestAwaiter(const WebRequestAwaiter&) = delete;
    WebRequestAwaiter& operator=(const WebRequestAwaiter&) = delete;

    bool getIsCompleted() const { return operation_.isDone(); }
    std::shared_ptr<Engine::WebRequest> getResult() const { return operation_.getWebRequest(); }

    bool await_ready() const { return getIsCompleted(); }
    void await_suspend(std::coroutine_handle<> continuation) {
        // Through an engine task, so a completion after shutdown resumes no freed flow.
        Engine::AsyncSource<> done;
        done.task().await_suspend(continuation);
        token_ = operation_.addCompletedHandler([this, done]() mutable {
            token_ = 0;
            done.setValue();
        });
    }
    std::shared_ptr<Engine::WebRequest> await_resume() const { return getResult(); }

private:
    Engine::WebRequestAsyncOperation operation_;
    Engine::WebRequest::HandlerToken token_ = 0;
};

struct WebRequestAsyncOperationExtensions {
    static WebRequestAwaiter getAwaiter(Engine::WebRequestAsyncOperation operation) {
        return WebRequestAwaiter(std::move(operation));
    }
};

} // namespace Korvalin::Lumetria::Game::Awaiters

#pragma once

#include "engine/core/Async.h"

#include <concepts>
#include <coroutine>
#include <memory>

namespace Korvalin::Lumetria::Game::Awaiters {

// What an asynchronous resource-database request offers: whether it is done, a completion
// notification that handlers are added to, and the loaded asset (none when it failed).
template <typename Request>
concept ResourceRequest = requires(Request& request) {
    { request.isDone() } -> std::convertible_to<bool>;
    request.addCompletedHandler([] {});
    request.getAsset();
};

// Waits for an asynchronous resource load and yields the loaded asset.
template <ResourceRequest Request>
class ResourceRequestAwaiter {
public:
    explicit ResourceRequestAwaiter(std::shared_ptr<Request> request) : request_(std::move(request)) {}

    bool await_ready() const { return request_->isDone(); }
    void await_suspend(std::coroutine_handle<> continuation) {
        // Through an engine task, so a completion after shutdown resumes no freed flow.
        Engine::AsyncSource<> done;
        done.task().await_suspend(continuation);
        request_->addCompletedHandler([done]() mutable { done.setValue(); });
    }
    auto await_resume() const { return request_->getAsset(); }

private:
    std::shared_ptr<Request> request_;
};

struct ResourceRequestExtensions {
    template <ResourceRequest Request>
    static ResourceRequestAwaiter<Request> getAwaiter(std::shared_ptr<Request> request) {
        return ResourceRequestAwaiter<Request>(std::move(request));
    }
};

} // namespace Korvalin::Lumetria::Game::Awaiters

#pragma once

#include "engine/net/WebRequest.h"

#include <memory>
#include <utility>

namespace Engine {

// What sending a web request hands back: a view of the request in flight that code can wait
// on. Completion handlers run on the main thread.
class WebRequestAsyncOperation {
public:
    explicit WebRequestAsyncOperation(std::shared_ptr<WebRequest> request) : request_(std::move(request)) {}

    bool isDone() const { return request_->isDone(); }
    WebRequest::HandlerToken addCompletedHandler(WebRequest::CompletedHandler handler) const {
        return request_->addCompletedHandler(std::move(handler));
    }
    void removeCompletedHandler(WebRequest::HandlerToken token) const { request_->removeCompletedHandler(token); }
    const std::shared_ptr<WebRequest>& getWebRequest() const { return request_; }

private:
    std::shared_ptr<WebRequest> request_;
};

} // namespace Engine

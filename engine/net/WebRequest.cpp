/*
 * Takes one HTTP request from creation to a single completion. The factories build it under shared
 * ownership, send hands it to the current client or fails it on the spot, and complete, reached
 * from send, abort or the client, stores the outcome and runs the handlers. Nothing here clears
 * isSent_ or isDone_, so a request cannot be sent again.
 */
#include "engine/net/WebRequest.h"

#include "engine/core/Guard.h"
#include "engine/net/HttpService.h"
#include "engine/net/WebRequestAsyncOperation.h"

#include <algorithm>

namespace Engine {

WebRequest::WebRequest(Method method, std::string url, std::string body, std::string contentType)
    : method_(method), url_(std::move(url)), body_(std::move(body)), contentType_(std::move(contentType)) {}

WebRequest::~WebRequest() = default;

std::shared_ptr<WebRequest> WebRequest::get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest(Method::get, std::move(url), {}, {}));
}

std::shared_ptr<WebRequest> WebRequest::post(std::string url, std::string body, std::string contentType) {
    return std::shared_ptr<WebRequest>(
        new WebRequest(Method::post, std::move(url), std::move(body), std::move(contentType)));
}

WebRequestAsyncOperation WebRequest::send() {
    WebRequestAsyncOperation operation(shared_from_this());
    // A repeated send starts no second transfer; it returns another operation on the same request.
    if (isSent_) return operation;
    isSent_ = true;
    if (url_.empty()) {
        complete({Result::connectionError, "No server address is set", 0, {}, {}});
        return operation;
    }
    HttpClient* client = HttpService::current();
    if (!client) {
        complete({Result::connectionError, "No HTTP client is installed", 0, {}, {}});
        return operation;
    }
    // Set before start: should the client complete the request inside that call, complete has the
    // last word and leaves client_ null.
    client_ = client;
    client->start(shared_from_this());
    return operation;
}

void WebRequest::abort() {
    if (!isSent_ || isDone_) return;
    if (client_) client_->cancel(*this);
    complete({Result::connectionError, abortedError, 0, {}, {}});
}

WebRequest::HandlerToken WebRequest::addCompletedHandler(CompletedHandler handler) {
    HandlerToken token = nextToken_++;
    // Once the request is done the handler is neither stored nor called, and its token matches
    // nothing.
    if (!isDone_) handlers_.emplace_back(token, std::move(handler));
    return token;
}

void WebRequest::removeCompletedHandler(HandlerToken token) {
    std::erase_if(handlers_, [token](const auto& entry) { return entry.first == token; });
}

void WebRequest::complete(Completion completion) {
    // The first outcome wins; a later one changes no field and calls nobody.
    if (isDone_) return;
    isDone_ = true;
    client_ = nullptr;
    result_ = completion.result;
    error_ = std::move(completion.error);
    responseCode_ = completion.responseCode;
    text_ = std::move(completion.text);
    bodyError_ = std::move(completion.bodyError);
    // A handler may drop the last outside reference; keep this alive through the calls.
    auto keep = shared_from_this();
    // The loop walks its own list, so a handler that calls removeCompletedHandler neither disturbs
    // it nor stops one still to run.
    auto handlers = std::move(handlers_);
    handlers_.clear();
    for (auto& entry : handlers) {
        guarded("a web request completion", [&] { entry.second(); });
    }
}

const char* toString(WebRequest::Result result) {
    switch (result) {
    case WebRequest::Result::inProgress: return "inProgress";
    case WebRequest::Result::success: return "success";
    case WebRequest::Result::connectionError: return "connectionError";
    case WebRequest::Result::protocolError: return "protocolError";
    case WebRequest::Result::dataProcessingError: return "dataProcessingError";
    }
    return "?";
}

} // namespace Engine

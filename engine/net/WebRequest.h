#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class HttpClient;
class WebRequestAsyncOperation;

// One HTTP exchange of the game with a server: a GET, or a POST of body bytes. The installed
// HTTP client carries it out and completes it on the main thread, with one of four outcomes,
// an error text, the numeric status and the reply body. Abort completes it at once with the
// connection error "Request aborted".
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    enum class Method : std::uint8_t { get, post };
    enum class Result : std::uint8_t { inProgress, success, connectionError, protocolError, dataProcessingError };
    using CompletedHandler = std::function<void()>;
    using HandlerToken = std::uint64_t;

    static constexpr const char* formContentType = "application/x-www-form-urlencoded";
    static constexpr const char* abortedError = "Request aborted";
    // A reply body beyond this is refused as a data-processing error.
    static constexpr std::size_t maxBodyBytes = 4u * 1024u * 1024u;

    // What a client reports when a transfer ends.
    struct Completion {
        Result result = Result::connectionError;
        std::string error;
        long responseCode = 0;
        std::string text;
        std::string bodyError;
    };

    static std::shared_ptr<WebRequest> get(std::string url);
    static std::shared_ptr<WebRequest> post(std::string url, std::string body,
                                            std::string contentType = formContentType);

    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Hands the request to the installed client. Without a client, or without an address, the
    // request completes at once with a connection error. Sending twice does nothing.
    WebRequestAsyncOperation send();
    // Stops a request in flight and completes it with the connection error "Request aborted".
    // Does nothing once the request is done or before it was sent.
    void abort();

    Method getMethod() const { return method_; }
    const std::string& getUrl() const { return url_; }
    const std::string& getBody() const { return body_; }
    const std::string& getContentType() const { return contentType_; }

    bool isSent() const { return isSent_; }
    bool isDone() const { return isDone_; }
    Result getResult() const { return result_; }
    // The client's error text; empty on success.
    const std::string& getError() const { return error_; }
    // The HTTP status of the reply, 0 when none came.
    long getResponseCode() const { return responseCode_; }
    // The reply body as received (empty when it was refused).
    const std::string& getText() const { return text_; }
    // Every request of ours collects its reply body; this is that collector's own error text.
    bool hasBodyHandler() const { return true; }
    const std::string& getBodyHandlerError() const { return bodyError_; }

    // Handlers run once, in order of addition, when the request completes; a handler added
    // after completion is not run. Removal by token, so a waiter that goes away is never called.
    HandlerToken addCompletedHandler(CompletedHandler handler);
    void removeCompletedHandler(HandlerToken token);

    // For HTTP clients: ends the request with the given outcome and runs the handlers.
    void complete(Completion completion);
    // For HTTP clients that drop a transfer without completing it: the request stays undone
    // and no longer refers to the client.
    void detachFromClient() { client_ = nullptr; }

private:
    WebRequest(Method method, std::string url, std::string body, std::string contentType);

    Method method_;
    std::string url_;
    std::string body_;
    std::string contentType_;
    bool isSent_ = false;
    bool isDone_ = false;
    Result result_ = Result::inProgress;
    std::string error_;
    long responseCode_ = 0;
    std::string text_;
    std::string bodyError_;
    HttpClient* client_ = nullptr;
    std::vector<std::pair<HandlerToken, CompletedHandler>> handlers_;
    HandlerToken nextToken_ = 1;
};

const char* toString(WebRequest::Result result);

} // namespace Engine

// send() hands back this view; every user of send() needs it whole.
#include "engine/net/WebRequestAsyncOperation.h"

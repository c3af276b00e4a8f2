#pragma once

#include <cstddef>
#include <memory>

namespace Engine {

class WebRequest;

// What carries web requests out: the libcurl backend in the game, a null or scripted one in
// tests. Everything runs on the main thread; the client completes requests from poll.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    // Begins a transfer. The client keeps the request alive until it completes it.
    virtual void start(const std::shared_ptr<WebRequest>& request) = 0;
    // Stops a transfer; the client must not complete the request afterwards.
    virtual void cancel(WebRequest& request) = 0;
    // Advances the transfers and completes the finished ones; once a frame.
    virtual void poll() = 0;
    // Forgets every transfer without completing it (shutdown).
    virtual void dropAll() = 0;
    virtual std::size_t getActiveCount() const = 0;
};

} // namespace Engine

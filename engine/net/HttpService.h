#pragma once

#include "engine/core/Host.h"
#include "engine/net/HttpClient.h"

#include <memory>

namespace Engine {

// Installs an HTTP client for a host: the client is polled in the host's platform-queue stage
// each frame, so every request completes on the main thread. Must not outlive the host.
class HttpService {
public:
    HttpService(Host& host, std::unique_ptr<HttpClient> client);
    ~HttpService();
    HttpService(const HttpService&) = delete;
    HttpService& operator=(const HttpService&) = delete;

    HttpClient& getClient() { return *client_; }

    // The client of the most recently installed service still alive, or null.
    static HttpClient* current();

private:
    Host& host_;
    std::unique_ptr<HttpClient> client_;
    Host::Token token_ = 0;
    HttpService* previous_ = nullptr;
};

} // namespace Engine

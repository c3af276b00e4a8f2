#pragma once

#include "engine/backends/curl/CurlHttpClient.h"
#include "engine/core/Host.h"
#include "engine/net/HttpService.h"
#include "engine/net/WebRequest.h"

#include <memory>

namespace TestSupport {

// A headless host with the real libcurl client installed. Frames wait a little for network
// activity so a local server's reply arrives within a few frames of fixed time.
class HttpTestHost {
public:
    static constexpr float frameTime = 1.0f / 60.0f;

    HttpTestHost() : http_(host_, makeClient()) {}

    Engine::Host& host() { return host_; }
    Engine::HttpClient& client() { return http_.getClient(); }

    void step(float deltaTime = frameTime) { host_.step(deltaTime); }
    // Steps until the predicate holds; false when it still does not after maxFrames.
    template <typename Predicate>
    bool runUntil(Predicate predicate, std::uint64_t maxFrames = 2000, float deltaTime = frameTime) {
        return host_.runUntil(predicate, deltaTime, maxFrames);
    }
    bool waitFor(const std::shared_ptr<Engine::WebRequest>& request, std::uint64_t maxFrames = 2000) {
        return runUntil([&] { return request->isDone(); }, maxFrames);
    }

private:
    static std::unique_ptr<Engine::HttpClient> makeClient() {
        Engine::CurlHttpClient::Options options;
        options.maxPollWaitMilliseconds = 5;
        options.backstopTimeoutMilliseconds = 30000;
        return std::make_unique<Engine::CurlHttpClient>(options);
    }

    Engine::Host host_;
    Engine::HttpService http_;
};

} // namespace TestSupport

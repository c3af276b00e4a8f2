#pragma once

#include "engine/net/HttpClient.h"

#include <memory>
#include <vector>

namespace Engine {

// The game's HTTP client on libcurl's multi interface. Nothing runs on a thread of ours: the
// host polls the client once a frame, which advances every transfer without blocking and
// completes the finished ones right there, on the main thread. Redirects are not followed, no
// signals are used, only http and https are spoken, and a reply body over 4 MiB is refused.
// The game's own time-outs are counted in frame time by its connection manager; the time-out
// given to curl is only a backstop for a transfer that nobody aborts.
class CurlHttpClient final : public HttpClient {
public:
    struct Options {
        long backstopTimeoutMilliseconds = 120000;
        // How long a poll may wait for network activity while transfers run. The game keeps 0
        // (a frame never waits); a test host stepping frames back to back waits a little so
        // that a reply from a local server arrives within a few frames.
        int maxPollWaitMilliseconds = 0;
    };

    CurlHttpClient();
    explicit CurlHttpClient(Options options);
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void start(const std::shared_ptr<WebRequest>& request) override;
    void cancel(WebRequest& request) override;
    void poll() override;
    void dropAll() override;
    std::size_t getActiveCount() const override;

    // "Not Found" for 404; empty for a status without a standard phrase.
    static const char* standardReason(long status);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace Engine

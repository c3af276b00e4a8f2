#pragma once

#include "engine/net/HttpClient.h"

#include <memory>
#include <vector>

namespace Engine {

// No network at all: every request fails with a connection error at the next poll. The client
// of tests and headless runs that must not reach any server.
class NullHttpClient final : public HttpClient {
public:
    static constexpr const char* noNetworkError = "No network";

    void start(const std::shared_ptr<WebRequest>& request) override;
    void cancel(WebRequest& request) override;
    void poll() override;
    void dropAll() override;
    std::size_t getActiveCount() const override { return pending_.size(); }

private:
    std::vector<std::shared_ptr<WebRequest>> pending_;
    std::vector<std::shared_ptr<WebRequest>> finishing_;
};

} // namespace Engine

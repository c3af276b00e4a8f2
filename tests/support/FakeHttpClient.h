#pragma once

#include "engine/net/HttpClient.h"
#include "engine/net/WebRequest.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace TestSupport {

// A client that only holds what it is given: the test finishes each request with the outcome
// it wants. For outcomes that a real server cannot produce on purpose.
class FakeHttpClient final : public Engine::HttpClient {
public:
    void start(const std::shared_ptr<Engine::WebRequest>& request) override { requests_.push_back(request); }
    void cancel(Engine::WebRequest& request) override {
        std::erase_if(requests_, [&](const auto& r) { return r.get() == &request; });
        ++cancelCount_;
    }
    void poll() override {}
    void dropAll() override {
        for (auto& request : requests_) request->detachFromClient();
        requests_.clear();
    }
    std::size_t getActiveCount() const override { return requests_.size(); }

    const std::vector<std::shared_ptr<Engine::WebRequest>>& requests() const { return requests_; }
    int cancelCount() const { return cancelCount_; }

    // Completes the oldest request in flight.
    void finish(Engine::WebRequest::Completion completion) {
        auto request = requests_.front();
        requests_.erase(requests_.begin());
        request->complete(std::move(completion));
    }

private:
    std::vector<std::shared_ptr<Engine::WebRequest>> requests_;
    int cancelCount_ = 0;
};

} // namespace TestSupport

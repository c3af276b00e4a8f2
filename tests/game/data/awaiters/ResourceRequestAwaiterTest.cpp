/*
 * Checks that a coroutine can await a resource request and receives its asset. The fake request
 * keeps a list of handlers and calls them on completion, while the load flow turns the awaited
 * asset into a string. The cases cover a pending request, a finished one, and one that completes
 * after the host has shut down.
 */
#include "data/awaiters/ResourceRequestAwaiter.h"
#include "engine/core/Async.h"
#include "engine/core/Host.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Awaiters = Korvalin::Lumetria::Game::Awaiters;

namespace {

// Stands for an engine resource request: completion handlers are added, never replaced.
struct FakeRequest {
    bool done = false;
    std::shared_ptr<std::string> asset;
    std::vector<std::function<void()>> handlers;

    bool isDone() const { return done; }
    void addCompletedHandler(std::function<void()> handler) { handlers.push_back(std::move(handler)); }
    std::shared_ptr<std::string> getAsset() const { return asset; }
    void complete(std::string text) {
        done = true;
        // The flag and the asset are set before the handlers run, because a resumed flow reads the
        // asset at once.
        asset = std::make_shared<std::string>(std::move(text));
        for (auto& h : handlers) h();
    }
};

Engine::Async<std::string> load(std::shared_ptr<FakeRequest> request) {
    auto asset = co_await Awaiters::ResourceRequestExtensions::getAwaiter(request);
    co_return asset ? *asset : std::string("<none>");
}

} // namespace

TEST(ResourceRequestAwaiter, ResumesWithTheAssetWhenTheRequestCompletes) {
    auto request = std::make_shared<FakeRequest>();
    request->addCompletedHandler([] {});  // someone else listening is kept
    auto task = load(request);
    EXPECT_FALSE(task.isDone());
    // One handler is the empty one added above, the other comes from the awaiter.
    EXPECT_EQ(request->handlers.size(), 2u);
    request->complete("level text");
    ASSERT_TRUE(task.isDone());
    EXPECT_EQ(task.result(), "level text");
}

TEST(ResourceRequestAwaiter, FinishedRequestDoesNotSuspend) {
    auto request = std::make_shared<FakeRequest>();
    request->complete("ready");
    auto task = load(request);
    ASSERT_TRUE(task.isDone());
    EXPECT_EQ(task.result(), "ready");
    // No handler is added for a finished request, as nothing would call it any more.
    EXPECT_TRUE(request->handlers.empty());
}

TEST(ResourceRequestAwaiter, ARequestCompletingAfterShutdownResumesNoFreedFlow) {
    auto request = std::make_shared<FakeRequest>();
    // The task is declared outside the host's block so that its state can still be read after the
    // shutdown.
    Engine::Async<std::string> task;
    {
        Engine::Host host;
        task = load(request);
        host.shutdown();
    }
    request->complete("late text");
    EXPECT_FALSE(task.isDone());
}

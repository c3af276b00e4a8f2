/*
 * Checks that a coroutine awaiting a sent web request continues once when the request ends, gets
 * that same request back, and does not suspend if it has already ended. Every test runs waitFor,
 * which counts its resumptions in the test's own variable, so the count can still be read after
 * the coroutine is gone.
 */
#include "server/awaiters/WebRequestAwaiter.h"
#include "support/FakeHttpClient.h"

#include "engine/core/Async.h"
#include "engine/core/Host.h"
#include "engine/net/HttpService.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace Awaiters = Korvalin::Lumetria::Game::Awaiters;

Engine::Async<int> waitFor(std::shared_ptr<Engine::WebRequest> request, int* resumed) {
    auto done = co_await Awaiters::WebRequestAsyncOperationExtensions::getAwaiter(request->send());
    ++*resumed;
    co_return static_cast<int>(done->getResponseCode());
}

TEST(WebRequestAwaiter, ResumesWhenTheRequestCompletesAndYieldsIt) {
    Engine::Host host;
    auto client = std::make_unique<TestSupport::FakeHttpClient>();
    // Taken before the move, because the service owns the client afterwards.
    auto* fake = client.get();
    Engine::HttpService http(host, std::move(client));
    int resumed = 0;
    auto task = waitFor(Engine::WebRequest::post("http://127.0.0.1:9/", "a=1"), &resumed);
    EXPECT_FALSE(task.isDone());
    // The coroutine resumes inside this call, so the task is done without a frame being run.
    fake->finish({Engine::WebRequest::Result::success, {}, 200, "{}", {}});
    ASSERT_TRUE(task.isDone());
    EXPECT_EQ(task.result(), 200);
    EXPECT_EQ(resumed, 1);
}

TEST(WebRequestAwaiter, ADoneRequestDoesNotSuspend) {
    int resumed = 0;
    // No client: the request fails at once inside send().
    auto task = waitFor(Engine::WebRequest::post("http://127.0.0.1:9/", ""), &resumed);
    EXPECT_TRUE(task.isDone());
    EXPECT_EQ(resumed, 1);
}

TEST(WebRequestAwaiter, AFlowDestroyedAtShutdownIsNeverResumed) {
    auto request = Engine::WebRequest::post("http://127.0.0.1:9/", "");
    int resumed = 0;
    {
        Engine::Host host;
        auto client = std::make_unique<TestSupport::FakeHttpClient>();
        Engine::HttpService http(host, std::move(client));
        auto task = waitFor(request, &resumed);
        host.shutdown();
    }
    // The task and its host are gone, but the request outlives them. Ending it now must not reach
    // the destroyed coroutine, so the counter stays at 0.
    request->abort();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(resumed, 0);
}

} // namespace

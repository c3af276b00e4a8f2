/*
 * Checks how coroutine tasks start, wait, resume and fail, and who frees their frames. An
 * AsyncSource stands for work still under way: a task awaits source.task(), and setting a value or
 * an exception on the source resumes it within that call, so no frame has to be stepped. Host
 * matters where a frame never finishes, because its shutdown or destruction frees what is left.
 */
#include "engine/core/Async.h"
#include "engine/core/Host.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A failed input throws at co_await, so the failure becomes this task's own.
Engine::Async<int> addOne(Engine::Async<int> input) { co_return co_await input + 1; }

// log is held by reference and has to outlive the coroutine, while name is copied into its frame.
Engine::Async<void> record(Engine::Async<void> input, std::vector<std::string>& log, std::string name) {
    co_await input;
    log.push_back(name);
}

Engine::Flow failingFlow(Engine::Async<void> input) {
    co_await input;
    throw std::runtime_error("boom in flow");
}

} // namespace

TEST(Async, RunsEagerlyUntilTheFirstRealWait) {
    bool started = false;
    auto body = [&]() -> Engine::Async<int> {
        started = true;
        co_return 7;
    };
    auto task = body();
    EXPECT_TRUE(started);
    ASSERT_TRUE(task.isDone());
    EXPECT_EQ(task.result(), 7);
}

TEST(Async, CompletingASourceResumesTheWaiterSynchronously) {
    Engine::AsyncSource<int> source;
    auto task = addOne(source.task());
    EXPECT_FALSE(task.isDone());
    source.setValue(41);
    ASSERT_TRUE(task.isDone());
    EXPECT_EQ(task.result(), 42);
}

TEST(Async, AwaitingTwiceResumesOnlyTheLastWaiter) {
    Engine::Host host;
    Engine::AsyncSource<void> source;
    std::vector<std::string> log;
    auto first = record(source.task(), log, "first");
    auto second = record(source.task(), log, "second");
    source.setValue();
    // The second await replaces the first waiter, which stays suspended for good.
    EXPECT_EQ(log, std::vector<std::string>{"second"});
    EXPECT_FALSE(first.isDone());
    EXPECT_TRUE(second.isDone());
    // The abandoned frame is still owned by the registry until shutdown frees it.
    EXPECT_GE(Engine::CoroutineFrames::liveCount(), 1u);
    host.shutdown();
    EXPECT_EQ(Engine::CoroutineFrames::liveCount(), 0u);
}

TEST(Async, FailureIsRethrownToTheAwaiter) {
    Engine::AsyncSource<int> source;
    auto task = addOne(source.task());
    source.setException(std::make_exception_ptr(std::runtime_error("bad")));
    ASSERT_TRUE(task.isFailed());
    EXPECT_THROW(task.result(), std::runtime_error);
}

TEST(Async, ExceptionEscapingAFlowIsLoggedAndEndsOnlyThatFlow) {
    TestSupport::LogCapture capture;
    Engine::AsyncSource<void> source;
    std::vector<std::string> log;
    // The returned flow is dropped at once; it still waits on its source and logs its exception.
    failingFlow(source.task());
    Engine::AsyncSource<void> other;
    auto survivor = record(other.task(), log, "other");
    source.setValue();
    other.setValue();
    EXPECT_TRUE(capture.contains("boom in flow", Engine::Log::Type::exception));
    EXPECT_EQ(log, std::vector<std::string>{"other"});
}

TEST(Async, UnobservedFailureOfADroppedTaskIsLogged) {
    TestSupport::LogCapture capture;
    {
        auto body = []() -> Engine::Async<void> {
            throw std::runtime_error("nobody waited");
            // Never reached, but it makes the lambda a coroutine. Without it the exception would
            // leave body() directly instead of being stored in the task.
            co_return;
        };
        auto dropped = body();
    }
    EXPECT_TRUE(capture.contains("nobody waited", Engine::Log::Type::exception));
}

TEST(Async, ShutdownFreesFramesThatNeverResume) {
    auto before = Engine::CoroutineFrames::liveCount();
    {
        Engine::Host host;
        Engine::AsyncSource<int> never;
        auto waiting = addOne(never.task());
        // Exactly one more: the frame of addOne, suspended on a source that is never set.
        EXPECT_EQ(Engine::CoroutineFrames::liveCount(), before + 1);
    }
    EXPECT_EQ(Engine::CoroutineFrames::liveCount(), 0u);
}

TEST(Async, CompletionAfterShutdownDoesNotResumeAFreedFrame) {
    Engine::AsyncSource<int> late;
    {
        Engine::Host host;
        auto waiting = addOne(late.task());
    }
    late.setValue(1);  // a worker finishing after the host went: nothing to resume
    EXPECT_EQ(Engine::CoroutineFrames::liveCount(), 0u);
}

TEST(Async, AskingForTheResultOfARunningTaskIsRefused) {
    Engine::AsyncSource<int> source;
    auto task = addOne(source.task());
    // Throws instead of blocking, and does the task no harm: it still completes with 2 below.
    EXPECT_THROW(task.result(), std::logic_error);
    source.setValue(1);
    EXPECT_EQ(task.result(), 2);
}

/*
 * Checks the hand-over between a worker's thread and the thread that drains its dispatcher: jobs
 * run on the former, while their results become visible on the latter. The dispatcher is declared
 * before the worker, so it outlives it.
 */
#include "engine/core/Worker.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

TEST(Worker, RunsJobsInOrderAndCompletesOnTheDrainingThread) {
    Engine::Dispatcher completions;
    std::vector<int> order;
    std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id jobThread;
    {
        Engine::Worker worker(completions);
        auto first = worker.run([&] {
            // Written on the worker's thread without a lock; the test reads it only after the
            // worker's scope has closed.
            jobThread = std::this_thread::get_id();
            order.push_back(1);
            return std::string("one");
        });
        auto second = worker.run([&] { order.push_back(2); });
        auto failing = worker.run([]() -> int { throw std::runtime_error("disk full"); });
        worker.waitIdle();
        // Nothing resumes until the dispatcher is drained here.
        EXPECT_FALSE(first.isDone());
        // One completion for each run call, the throwing job included; its exception is kept until
        // result() is asked for.
        EXPECT_EQ(completions.drain(), 3u);
        ASSERT_TRUE(first.isDone());
        EXPECT_EQ(first.result(), "one");
        EXPECT_TRUE(second.isDone());
        EXPECT_THROW(failing.result(), std::runtime_error);
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_NE(jobThread, mainThread);
}

TEST(Worker, FinishesItsQueueBeforeItGoes) {
    Engine::Dispatcher completions;
    int done = 0;
    {
        Engine::Worker worker(completions);
        for (int i = 0; i < 20; ++i) worker.post([&] { ++done; });
    }
    EXPECT_EQ(done, 20);
}

/*
 * Checks that a coroutine can await a progress bar's animation. A fake bar holds one completion
 * handler, and each flow adds its id to a list once it resumes, so the list shows who ran and in
 * what order. The cases cover a bar at rest, two flows on one animation, and a bar that outlives
 * the engine host.
 */
#include "data/awaiters/ProgressBarAwaiter.h"
#include "engine/core/Async.h"
#include "engine/core/Host.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace Awaiters = Korvalin::Lumetria::Game::Awaiters;

namespace {

// Behaves as the game's bars do: an awaited animation clears the event before running it.
class FakeBar {
public:
    bool getIsCompleted() const { return !isAnimating_; }
    void setCompletedEvent(std::function<void()> handler) { completedEvent_ = std::move(handler); }
    FakeBar& setAnimCurrentProgressAwait(int) {
        isAnimating_ = true;
        return *this;
    }
    void finishAnimation() {
        isAnimating_ = false;
        auto handler = std::move(completedEvent_);
        // A moved-from std::function has no specified content, so it is emptied by hand. This
        // comes before the call so that an event set by the handler itself is not wiped.
        completedEvent_ = nullptr;
        if (handler) handler();
    }

private:
    bool isAnimating_ = false;
    std::function<void()> completedEvent_;
};

static_assert(Awaiters::AwaitableProgressBar<FakeBar>);

Engine::Async<void> waitBar(FakeBar& bar, std::vector<int>& resumed, int id) {
    co_await Awaiters::ProgressBarExtensions<FakeBar>::getAwaiter(bar);
    resumed.push_back(id);
}

} // namespace

TEST(ProgressBarAwaiter, EndedAnimationContinuesWithoutSuspending) {
    FakeBar bar;
    std::vector<int> resumed;
    auto flow = waitBar(bar, resumed, 1);
    EXPECT_TRUE(flow.isDone());
    EXPECT_EQ(resumed, std::vector<int>{1});
}

TEST(ProgressBarAwaiter, AwaitingTwiceDuringOneAnimationResumesOnlyTheLast) {
    FakeBar bar;
    bar.setAnimCurrentProgressAwait(3);
    std::vector<int> resumed;
    auto first = waitBar(bar, resumed, 1);
    // The bar has room for one handler, so this await replaces the one set by the first flow,
    // which then stays suspended.
    auto second = waitBar(bar, resumed, 2);
    bar.finishAnimation();
    EXPECT_EQ(resumed, std::vector<int>{2});
    bar.finishAnimation();  // the event was cleared: nothing runs again
    EXPECT_EQ(resumed, std::vector<int>{2});
}

TEST(ProgressBarAwaiter, AnAnimationEndingAfterShutdownResumesNoFreedFlow) {
    FakeBar bar;
    bar.setAnimCurrentProgressAwait(3);
    std::vector<int> resumed;
    {
        Engine::Host host;
        auto flow = waitBar(bar, resumed, 1);
        host.shutdown();
    }
    // The bar lives outside the host's block, so it can still finish once the flow is gone; a
    // resumed flow would have added its id.
    bar.finishAnimation();
    EXPECT_TRUE(resumed.empty());
}

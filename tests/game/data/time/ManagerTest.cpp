/*
 * Drives the frame timer by hand, in steps of a tenth of a second, and checks when its tasks
 * complete and who is told. A task reports either to a handler or to a coroutine awaiting it. The
 * tests cover frame counts and order, then the lifetime cases: a waiter whose scene is replaced, a
 * handler whose element is destroyed, and a completion after shutdown.
 */
#include "data/awaiters/TimeTaskAwaiter.h"
#include "data/time/Manager.h"
#include "engine/core/Async.h"
#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "engine/core/WeakCallback.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Time = Korvalin::Lumetria::Game::Managers::Time;

namespace {

// The step in SetUp leaves the world at frame 1, and the frame numbers expected below count from
// there.
struct TimerFixture : ::testing::Test {
    Engine::Host host;
    Time::Manager* timer = nullptr;
    void SetUp() override {
        // The lambda's parameter type is deduced, so the template keyword is needed before
        // addComponent.
        Engine::instantiate([](const auto& o) { o->template addComponent<Time::Manager>(); }, "Time");
        timer = Time::Manager::getInstance();
        ASSERT_NE(timer, nullptr);
        host.step(0.1f);  // start the timer's component
    }
};

// Runs at once up to its first suspension. The frame number and the world are held by reference,
// so both must outlive the returned flow.
Engine::Async<void> waitFor(Time::Manager* timer, float seconds, int& resumedAtFrame, Engine::World& world) {
    co_await timer->addTask(seconds);
    resumedAtFrame = static_cast<int>(world.getFrameCount());
}

// A scene element that waits on the kept frame timer.
class Blinker : public Engine::Component {
public:
    explicit Blinker(std::vector<std::string>& log) : log_(&log) {}
    Engine::Flow blink(Time::Manager* timer) {
        co_await timer->addTask(0.3f);
        // Evaluated after the wait, on this component, so its element must still exist when the
        // flow resumes.
        log_->push_back(isDestroyed() ? "ended after its scene" : "ended");
    }

private:
    std::vector<std::string>* log_;
};

// Takes the task by value, so the coroutine holds a share of it while waiting. The flag is only
// referenced and must outlive the wait.
Engine::Flow waitTask(std::shared_ptr<Time::Task> task, bool& isResumed) {
    co_await task;
    isResumed = true;
}

} // namespace

using FrameTimer = TimerFixture;

TEST_F(FrameTimer, AFlowOfAReplacedSceneEndsOnTheElementItHolds) {
    // Lets the timer outlive the change of scene, as the pending wait depends on it.
    timer->getObject()->setKeepAcrossScenes();
    std::vector<std::string> log;
    // A weak pointer, so the test itself does not keep the element alive and can see when it goes.
    std::weak_ptr<Engine::Object> element;
    host.world().registerScene("Level", [&] {
        auto object = Engine::Object::create("Blinker");
        element = object;
        object->addComponent<Blinker>(log)->blink(timer);
    });
    host.world().registerScene("Menu", [] { Engine::Object::create("Menu"); });
    host.world().loadScene("Level");
    host.step(0.1f);
    host.world().loadScene("Menu");
    EXPECT_FALSE(element.expired());
    host.runFor(0.5f, 0.1f);
    EXPECT_EQ(log, std::vector<std::string>{"ended after its scene"});
    EXPECT_TRUE(element.expired());
}

TEST_F(FrameTimer, ATaskHandlerOfADestroyedElementDoesNothing) {
    std::vector<std::string> log;
    auto object = Engine::Object::create("Blinker");
    auto blinker = object->addComponent<Blinker>(log);
    timer->addTask(0.2f, Engine::weakCallback(*blinker, [&log] { log.push_back("called"); }));
    Engine::Object::destroy(object);
    // With both of the test's own pointers dropped, the handler has only its weak link to the
    // element.
    object.reset();
    blinker.reset();
    host.runFor(0.3f, 0.1f);
    EXPECT_TRUE(log.empty());
    // The task still runs out and leaves the timer, although its handler did nothing.
    EXPECT_EQ(timer->getLiveTaskCount(), 0u);
}

TEST_F(FrameTimer, ACompletionAfterShutdownResumesNoFreedFlow) {
    auto task = timer->addTask(0.2f);
    bool isResumed = false;
    waitTask(task, isResumed);
    // Only 0.1 of the 0.2 seconds pass, so the flow is still waiting at shutdown.
    host.step(0.1f);
    host.shutdown();
    // The frame is gone: a late completion must not touch it (ASan would report it).
    task->invoke();
    EXPECT_FALSE(isResumed);
}

TEST_F(FrameTimer, ZeroSecondTaskDoesNotSuspend) {
    int frame = -1;
    auto flow = waitFor(timer, 0.0f, frame, host.world());
    EXPECT_TRUE(flow.isDone());
    EXPECT_EQ(frame, 1);
    host.step(0.1f);  // passes through the timer with no handler and is dropped
    EXPECT_EQ(timer->getLiveTaskCount(), 0u);
}

TEST_F(FrameTimer, QuarterSecondCompletesOnTheThirdUpdateOfTenthSeconds) {
    int frame = -1;
    auto flow = waitFor(timer, 0.25f, frame, host.world());
    host.step(0.1f);
    host.step(0.1f);
    // After two steps 0.2 seconds have passed, short of 0.25; the third reaches 0.3.
    EXPECT_FALSE(flow.isDone());
    host.step(0.1f);
    EXPECT_TRUE(flow.isDone());
    EXPECT_EQ(frame, 4);  // one set-up frame, then the third update after intake
}

TEST_F(FrameTimer, TaskAddedFromACompletionWaitsForTheNextFrame) {
    std::vector<int> frames;
    // The captures live in the lambda object, not in the coroutine frame, so it must stay a named
    // local while the flow runs.
    auto body = [&]() -> Engine::Async<void> {
        co_await timer->addTask(0.05f);
        frames.push_back(static_cast<int>(host.world().getFrameCount()));
        co_await timer->addTask(0.05f);
        frames.push_back(static_cast<int>(host.world().getFrameCount()));
    };
    auto flow = body();
    host.runFor(0.3f, 0.1f);
    // The second task is added during frame 2. Were it taken in by that same update, its 0.05
    // seconds could elapse there and give 2 twice.
    EXPECT_EQ(frames, (std::vector<int>{2, 3}));
}

TEST_F(FrameTimer, TaskAwaitedTwiceResumesOnlyTheLastWaiter) {
    auto task = timer->addTask(0.1f);
    std::vector<int> resumed;
    auto waiter = [&](int id) -> Engine::Async<void> {
        co_await task;
        resumed.push_back(id);
    };
    auto first = waiter(1);
    // Awaiting the same task again replaces the first waiter, which is then not resumed.
    auto second = waiter(2);
    host.step(0.1f);
    EXPECT_EQ(resumed, std::vector<int>{2});
}

TEST_F(FrameTimer, TasksCompleteInIdOrderWithinOneUpdate) {
    std::vector<int> order;
    // Added first, so it has the lower id, though its time is longer. One step makes both due, and
    // the id decides the order.
    auto late = timer->addTask(0.1f, [&] { order.push_back(1); });
    auto early = timer->addTask(0.05f, [&] { order.push_back(2); });
    host.step(0.1f);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(FrameTimerTaskID, IdsGrowFromTheCounterAndEqualityIgnoresTime) {
    // Reads the counter instead of assuming a value, since it is shared and other tests in the
    // process may have advanced it.
    int start = Time::TaskID::globalID;
    auto a = Time::TaskID::create();
    auto b = Time::TaskID::create();
    EXPECT_EQ(a.id, start);
    EXPECT_EQ(b.id, start + 1);
    Time::TaskID same{a.id, 99.0f};
    EXPECT_EQ(a, same);
    EXPECT_NE(a, b);
    // The hash uses the id alone, in line with equality: ids that compare equal must hash alike
    // whatever their time.
    EXPECT_EQ(std::hash<Time::TaskID>{}(a), static_cast<std::size_t>(a.id));
}

/*
 * Exercises coroutine flows and weak callbacks tied to a component while its object is destroyed,
 * its scene replaced or the host shut down. The flows belong to a small component that waits on
 * the host and then writes to a log owned by the test, so the log has to outlive them. Time moves
 * when a test steps the host, which makes the resume order and frame counts exact. Weak pointers
 * to the object show when its last owner has let go.
 */
#include "engine/core/Async.h"
#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "engine/core/WeakCallback.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// A scene element whose flow runs past the scene that made it.
class Fader : public Engine::Component {
public:
    explicit Fader(std::vector<std::string>& log) : log_(&log) {}
    Engine::Flow fadeOut(Engine::Host& host) {
        // The name is copied before the wait, so the line logged afterwards does not depend on
        // what is left of the object by then.
        name_ = object()->getName();
        co_await host.delay(0.5f);
        log_->push_back(name_ + (isDestroyed() ? " ended destroyed" : " ended"));
        object()->setActive(false);
    }
    Engine::Async<int> countFrames(Engine::Host& host, int frames) {
        for (int i = 0; i < frames; ++i) co_await host.nextFrame();
        co_return frames;
    }

private:
    std::vector<std::string>* log_;
    std::string name_;
};

} // namespace

TEST(HeldFlow, AFlowAwaitingADelayWhileItsSceneIsReplacedEndsOnALiveElement) {
    TestSupport::LogCapture logs;
    Engine::Host host;
    std::vector<std::string> log;
    std::weak_ptr<Engine::Object> watched;
    host.world().registerScene("first", [&] {
        auto object = Engine::Object::create("fader");
        // Held weakly, so that the test itself keeps nothing alive.
        watched = object;
        object->addComponent<Fader>(log)->fadeOut(host);
    });
    host.world().registerScene("second", [] { Engine::Object::create("other"); });
    host.world().loadScene("first");
    host.step(0.1f);
    host.world().loadScene("second");
    host.step(0.1f);
    // Only the flow holds the element now.
    EXPECT_FALSE(watched.expired());
    // Five frames of 0.1 s cover the whole 0.5 s delay, whatever part of it the steps above have
    // used.
    host.runFor(0.5f, 0.1f);
    EXPECT_EQ(log, std::vector<std::string>{"fader ended destroyed"});
    EXPECT_TRUE(watched.expired());
    // Touching the destroyed element is one logged error.
    EXPECT_EQ(logs.count(Engine::Log::Type::error), 1u);
    EXPECT_TRUE(logs.contains("setActive on destroyed object \"fader\"", Engine::Log::Type::error));
}

TEST(HeldFlow, DelaysAndFramesCountInFrameTime) {
    Engine::Host host;
    std::vector<std::string> log;
    auto note = [&](Engine::Async<void> wait, std::string name) -> Engine::Flow {
        co_await wait;
        // Adding 0.5 before the cast rounds to the nearest tenth, so a summed time slightly off
        // 0.3 still reads as 3.
        log.push_back(name + "@" + std::to_string(static_cast<int>(host.getTime() * 10.0 + 0.5)));
    };
    note(host.delay(0.3f), "late");
    note(host.delay(0.1f), "early");
    note(host.delay(0.0f), "zero");
    note(host.nextFrame(), "frame");
    TestSupport::LogCapture logs;
    note(host.delay(std::numeric_limits<float>::quiet_NaN()), "nan");
    EXPECT_TRUE(logs.contains("a delay of NaN seconds", Engine::Log::Type::error));
    EXPECT_TRUE(log.empty());
    host.runFor(0.4f, 0.1f);
    // Four waits end in the first frame: the frame wait comes first, then the delays by due time,
    // with zero and NaN in the order they were started. The 0.3 s delay ends in the third frame.
    EXPECT_EQ(log, (std::vector<std::string>{"frame@1", "zero@1", "nan@1", "early@1", "late@3"}));

    auto object = Engine::Object::create("counter");
    auto frames = object->addComponent<Fader>(log)->countFrames(host, 3);
    host.step(0.1f);
    host.step(0.1f);
    EXPECT_FALSE(frames.isDone());
    host.step(0.1f);
    ASSERT_TRUE(frames.isDone());
    EXPECT_EQ(frames.result(), 3);
}

TEST(HeldFlow, AMemberFlowHoldsItsObjectUntilItEnds) {
    Engine::Host host;
    std::vector<std::string> log;
    std::weak_ptr<Engine::Object> watched;
    Engine::Async<int> frames;
    {
        auto object = Engine::Object::create("counter");
        watched = object;
        frames = object->addComponent<Fader>(log)->countFrames(host, 2);
        Engine::Object::destroy(object);
    }
    host.step(0.1f);
    EXPECT_FALSE(watched.expired());
    host.step(0.1f);
    ASSERT_TRUE(frames.isDone());
    // The finished result is still in scope here, so the object is let go when the coroutine ends,
    // not when its handle goes.
    EXPECT_TRUE(watched.expired());
}

TEST(HeldFlow, AWeakCallbackDoesNothingOnceItsObjectIsDestroyed) {
    Engine::Host host;
    std::vector<std::string> log;
    auto object = Engine::Object::create("owner");
    auto fader = object->addComponent<Fader>(log);
    std::function<void(int)> stored = Engine::weakCallback(*fader, [&](int v) { log.push_back(std::to_string(v)); });
    std::function<bool()> asked = Engine::weakCallback(*fader, [] { return true; });
    stored(1);
    EXPECT_TRUE(asked());
    Engine::Object::destroy(object);
    // Both shared pointers are still held, so the calls below are silenced by the destruction
    // itself; the later resets cover the expired case.
    host.step(0.1f);
    stored(2);
    EXPECT_FALSE(asked());
    object.reset();
    fader.reset();
    stored(3);
    EXPECT_EQ(log, std::vector<std::string>{"1"});
}

TEST(HeldFlow, WaitsCutByShutdownAreNeverResumed) {
    std::vector<std::string> log;
    {
        Engine::Host host;
        auto object = Engine::Object::create("fader");
        object->addComponent<Fader>(log)->fadeOut(host);
        host.step(0.1f);
        host.shutdown();
        // The suspended coroutine frames are freed by the shutdown, before the host goes out of
        // scope.
        EXPECT_EQ(Engine::CoroutineFrames::liveCount(), 0u);
    }
    EXPECT_TRUE(log.empty());
}

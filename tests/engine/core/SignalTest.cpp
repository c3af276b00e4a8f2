/*
 * Exercises the signal's two kinds of receiver: subscribed callbacks and coroutines that await the
 * next emission. The cases concentrate on what may change while an emission is under way, namely
 * the handler list, the signal itself, a handler's owner, or the host under which a waiting flow
 * was started. Results are read from counters, ordered logs and captured log messages, with
 * emissions made directly by the test rather than by a frame.
 */
#include "engine/core/Signal.h"
#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Each pass waits anew, so one emission adds at most one to the count. Both references live in the
// coroutine frame, so signal and counter must outlive any resumption.
Engine::Async<void> countClicks(Engine::Signal<>& signal, int& count, int times) {
    for (int i = 0; i < times; ++i) {
        co_await signal.next();
        ++count;
    }
}

// The tuple owns its string although the signal passes a const reference, so the result stays
// valid after the emitted argument is gone.
Engine::Async<std::tuple<int, std::string>> nextPair(Engine::Signal<int, const std::string&>& signal) {
    co_return co_await signal.next();
}

class Listener : public Engine::Component {
public:
    int calls = 0;
};

} // namespace

TEST(Signal, HandlersRunInOrderAndAnUnsubscribedOneNoMore) {
    Engine::Signal<int> signal;
    std::vector<std::string> log;
    auto first = signal.subscribe([&](int v) { log.push_back("first " + std::to_string(v)); });
    signal.subscribe([&](int v) { log.push_back("second " + std::to_string(v)); });
    signal.emit(1);
    signal.unsubscribe(first);
    signal.emit(2);
    EXPECT_EQ(log, (std::vector<std::string>{"first 1", "second 1", "second 2"}));
    EXPECT_EQ(signal.getSubscriberCount(), 1u);
}

// Changes of the list from inside a handler: who runs in that emission and in the next.
struct ReentryCase {
    const char* name;
    // Acts on (signal, tokens of a, b, c) while a runs.
    void (*duringA)(Engine::Signal<>&, Engine::Signal<>::Token*, std::vector<std::string>&);
    // The log expected from the emission in which duringA acts; the second list is for the
    // following one, when a only logs.
    std::vector<std::string> first;
    std::vector<std::string> second;
};

class SignalReentry : public ::testing::TestWithParam<ReentryCase> {};

TEST_P(SignalReentry, ChangesFromAHandlerTakeEffectSafely) {
    const auto& c = GetParam();
    Engine::Signal<> signal;
    std::vector<std::string> log;
    Engine::Signal<>::Token tokens[3] = {};
    bool isFirstEmission = true;
    // The handler captures the token array by reference, so it sees b's and c's tokens too,
    // although they are filled in after this subscription. All three are set before the first
    // emit.
    tokens[0] = signal.subscribe([&] {
        log.push_back("a");
        if (isFirstEmission) c.duringA(signal, tokens, log);
    });
    tokens[1] = signal.subscribe([&] { log.push_back("b"); });
    tokens[2] = signal.subscribe([&] { log.push_back("c"); });
    signal.emit();
    EXPECT_EQ(log, c.first) << c.name;
    log.clear();
    isFirstEmission = false;
    signal.emit();
    EXPECT_EQ(log, c.second) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SignalReentry,
    ::testing::Values(
        ReentryCase{"self", [](auto& signal, auto* tokens, auto&) { signal.unsubscribe(tokens[0]); }, {"a", "b", "c"}, {"b", "c"}},
        ReentryCase{"later", [](auto& signal, auto* tokens, auto&) { signal.unsubscribe(tokens[2]); }, {"a", "b"}, {"a", "b"}},
        ReentryCase{"all", [](auto& signal, auto*, auto&) { signal.unsubscribeAll(); }, {"a"}, {}},
        // Enough additions to move the list while a runs.
        ReentryCase{"additions",
                    [](auto& signal, auto*, auto& log) {
                        // Handlers added during an emission wait for the next one: the first log
                        // stays at three entries and the second has 3 + 40 = 43.
                        for (int i = 0; i < 40; ++i) signal.subscribe([&log] { log.push_back("new"); });
                    },
                    {"a", "b", "c"},
                    [] {
                        std::vector<std::string> v{"a", "b", "c"};
                        v.insert(v.end(), 40, "new");
                        return v;
                    }()}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(Signal, AHandlerMayDestroyTheSignalItRunsFrom) {
    auto signal = std::make_unique<Engine::Signal<>>("a closing handler");
    int calls = 0;
    signal->subscribe([&] {
        ++calls;
        // This destroys the signal in the middle of its own emit, so the emission may not rely on
        // the signal object once a handler has returned.
        signal.reset();
    });
    // The emission still reaches this handler after the reset, and its exception is logged under
    // the signal's name, so that name has to remain readable too.
    signal->subscribe([] { throw std::runtime_error("after its signal went"); });
    TestSupport::LogCapture logs;
    signal->emit();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(logs.contains("a closing handler: after its signal went", Engine::Log::Type::exception));
}

TEST(Signal, AThrowingHandlerIsLoggedAndTheOthersRun) {
    TestSupport::LogCapture logs;
    Engine::Signal<> signal;
    int calls = 0;
    signal.subscribe([] { throw std::runtime_error("handler broke"); });
    signal.subscribe([&] { ++calls; });
    signal.emit();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(logs.contains("handler broke", Engine::Log::Type::exception));
}

TEST(Signal, AFlowAwaitsEachNextEmission) {
    Engine::Host host;
    Engine::Signal<> signal;
    int count = 0;
    auto flow = countClicks(signal, count, 3);
    // No host step is needed: the flow is already waiting when countClicks returns, and each emit
    // resumes it directly. Two emissions give 2, the third ends the loop, and the fourth finds no
    // waiter.
    for (int i = 0; i < 2; ++i) signal.emit();
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(flow.isDone());
    signal.emit();
    EXPECT_TRUE(flow.isDone());
    signal.emit();
    EXPECT_EQ(count, 3);
    EXPECT_EQ(signal.getWaiterCount(), 0u);

    Engine::Signal<int, const std::string&> pairs;
    auto pair = nextPair(pairs);
    pairs.emit(7, "seven");
    ASSERT_TRUE(pair.isDone());
    EXPECT_EQ(pair.result(), std::make_tuple(7, std::string("seven")));
}

TEST(Signal, AnOwnedHandlerOfADestroyedObjectIsNotCalledAndLeaves) {
    Engine::Host host;
    Engine::Signal<> persistent;
    auto object = Engine::Object::create("listener");
    auto listener = object->addComponent<Listener>();
    // Naming the listener as owner ties the subscription to its life. The raw pointer keeps the
    // handler from holding the component alive, which a captured shared pointer would do.
    persistent.subscribe(*listener, [raw = listener.get()] { ++raw->calls; });
    persistent.emit();
    EXPECT_EQ(listener->calls, 1);
    Engine::Object::destroy(object);
    // Destruction waits for the end of a frame, so this step is what ends the listener and lets
    // its subscription go.
    host.step(0.1f);
    EXPECT_EQ(persistent.getSubscriberCount(), 0u);
    persistent.emit();
    EXPECT_EQ(listener->calls, 1);
}

TEST(Signal, AWaiterFreedByShutdownIsNotResumed) {
    Engine::Signal<> signal;
    int count = 0;
    {
        // The signal is declared outside this scope so that it outlives both host and flow;
        // shutdown comes while the flow is still waiting for its first emission.
        Engine::Host host;
        auto flow = countClicks(signal, count, 2);
        host.shutdown();
    }
    // A late emission after the frame is gone must not touch it (ASan would report it).
    signal.emit();
    EXPECT_EQ(count, 0);
}

#include "bench/AllocationCounter.h"
#include "data/time/Manager.h"
#include "engine/core/Signal.h"
#include "engine/core/Host.h"
#include "engine/core/Object.h"

#include <benchmark/benchmark.h>

namespace Time = Korvalin::Lumetria::Game::Managers::Time;

// The frame timer's update with 1,000 live tasks, none of which completes during the run.
static void FrameTimerUpdateWithThousandTasks(benchmark::State& state) {
    Engine::Host host;
    Engine::instantiate([](const auto& o) { o->template addComponent<Time::Manager>(); }, "Time");
    auto* timer = Time::Manager::getInstance();
    std::vector<std::shared_ptr<Time::Task>> tasks;
    for (int i = 0; i < 1000; ++i) tasks.push_back(timer->addTask(1.0e9f));
    timer->onUpdate(0.0f);  // take them in
    for (auto _ : state) {
        timer->onUpdate(1.0e-6f);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(FrameTimerUpdateWithThousandTasks);

// One frame of the headless host with an empty world.
static void EmptyHeadlessFrame(benchmark::State& state) {
    Engine::Host host;
    for (auto _ : state) {
        host.step(1.0f / 60.0f);
    }
}
BENCHMARK(EmptyHeadlessFrame);

// A frame of the headless host while 1,000 flows wait on delays that do not run out.
static void FrameWithThousandWaitingDelays(benchmark::State& state) {
    Engine::Host host;
    auto wait = [](Engine::Host& h) -> Engine::Flow { co_await h.delay(1.0e9f); };
    for (int i = 0; i < 1000; ++i) wait(host);
    host.step(1.0f / 60.0f);
    std::uint64_t before = Bench::allocationCount();
    for (auto _ : state) {
        host.step(1.0f / 60.0f);
    }
    state.counters["allocationsPerFrame"] =
        static_cast<double>(Bench::allocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(FrameWithThousandWaitingDelays);

// An emission of a signal to ten handlers.
static void SignalEmitToTenHandlers(benchmark::State& state) {
    Engine::Signal<int> signal;
    int sum = 0;
    for (int i = 0; i < 10; ++i) signal.subscribe([&sum](int v) { sum += v; });
    std::uint64_t before = Bench::allocationCount();
    for (auto _ : state) {
        signal.emit(1);
    }
    benchmark::DoNotOptimize(sum);
    state.counters["allocationsPerEmit"] =
        static_cast<double>(Bench::allocationCount() - before) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(SignalEmitToTenHandlers);

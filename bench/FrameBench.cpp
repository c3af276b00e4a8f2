#include "data/time/Manager.h"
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

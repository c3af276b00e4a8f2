// A drawn frame of the renderer's test scene on SDL's software renderer, with the heap
// allocations of the whole process and of our C++ code, and the SDL render calls it made.
#include "app/RenderTestScene.h"
#include "bench/AllocationCounter.h"
#include "engine/backends/sdl/OffscreenPlatform.h"
#include "engine/core/Host.h"
#include "engine/core/Settings.h"

#include <benchmark/benchmark.h>

static void DrawnFrameOfTheTestScene(benchmark::State& state) {
    const Engine::Settings& settings = Engine::Settings::get();
    auto created = Engine::OffscreenPlatform::create(settings.screenWidth, settings.screenHeight);
    if (!created) {
        state.SkipWithError("no offscreen platform");
        return;
    }
    Engine::OffscreenPlatform* platform = created.get();
    Engine::Host host(std::move(created));
    host.world().registerScene(Lumetria::App::RenderTestScene::name, [] { Lumetria::App::RenderTestScene::build(); });
    host.world().loadScene(Lumetria::App::RenderTestScene::name);
    platform->setDrawsEveryFrame(true);
    // Past the caption's fade, so every frame draws the same picture.
    for (int i = 0; i < 120; ++i) host.step(1.0f / 60.0f);
    std::uint64_t before = Bench::allocationCount();
    std::uint64_t newBefore = Bench::operatorNewCount();
    for (auto _ : state) {
        host.step(1.0f / 60.0f);
    }
    // Read before the counters below allocate their entries.
    auto allocations = static_cast<double>(Bench::allocationCount() - before);
    auto newAllocations = static_cast<double>(Bench::operatorNewCount() - newBefore);
    auto frames = static_cast<double>(state.iterations());
    state.counters["allocationsPerFrame"] = allocations / frames;
    state.counters["newPerFrame"] = newAllocations / frames;
    state.counters["renderCalls"] = platform->getLastRenderCallCount();
}
BENCHMARK(DrawnFrameOfTheTestScene)->Unit(benchmark::kMicrosecond);

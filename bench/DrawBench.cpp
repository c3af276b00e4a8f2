// A drawn frame of the renderer's test scene on SDL's software renderer, with the heap
// allocations of the whole process and of our C++ code, and the SDL render calls it made; and a
// drawn frame of the game scene standing on a level.
#include "app/RenderTestScene.h"
#include "bench/AllocationCounter.h"
#include "bench/GameRig.h"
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

// The game scene on the level of the argument at 1080x1920, entered as from the menu and
// settled, drawn in full each frame as the window does when something moved, with the heap
// allocations a drawn frame makes.
static void DrawnGameSceneFrame(benchmark::State& state) {
    Engine::Settings settings = Engine::Settings::get();
    settings.screenWidth = 1080;
    settings.screenHeight = 1920;
    Engine::Settings::set(settings);
    auto created = Engine::OffscreenPlatform::create(settings.screenWidth, settings.screenHeight);
    if (!created) {
        state.SkipWithError("no offscreen platform");
        return;
    }
    Engine::OffscreenPlatform* platform = created.get();
    Bench::GameRig rig(true, static_cast<int>(state.range(0)), std::move(created));
    Korvalin::Lumetria::Game::Utils::SceneUtils::assumeEnteredFrom("MainMenu");
    if (rig.loadGame() < 0) {
        state.SkipWithError("the level did not stand");
        return;
    }
    rig.settle();
    platform->setDrawsEveryFrame(true);
    // The first drawn frames make the textures; the timed ones only draw.
    for (int i = 0; i < 3; ++i) rig.host().step(Bench::frameTime);
    const std::uint64_t before = Bench::allocationCount();
    for (auto _ : state) rig.host().step(Bench::frameTime);
    const auto allocations = static_cast<double>(Bench::allocationCount() - before);
    state.counters["allocationsPerFrame"] = allocations / static_cast<double>(state.iterations());
    state.counters["renderCalls"] = platform->getLastRenderCallCount();
}
BENCHMARK(DrawnGameSceneFrame)->Arg(269)->Unit(benchmark::kMillisecond);

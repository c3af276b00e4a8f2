// The background packs screen on the headless host: building the list of the shipped packs
// (every panel, the current block and the preloaded pictures), and an idle frame of the
// "Backgrounds" scene once it stands, with the heap allocations of that frame.
#include "bench/AllocationCounter.h"
#include "bench/GameRig.h"
#include "data/backgrounds/Manager.h"
#include "frame/base/utils/SceneUtils.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "menu/scenecontrollers/Backgrounds.h"
#include "menu/ui/backgrounds/BackgroundsBuilder.h"
#include "menu/ui/backgrounds/Container.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Bench::GameRig;
using Bench::frameTime;

// Lagoon's third background: a block of two rows, packs before and after it preloaded.
constexpr int listLevel = 73;

std::unique_ptr<Game::Managers::Backgrounds::Manager> loadCatalogue(GameRig& rig) {
    auto catalogue = std::make_unique<Game::Managers::Backgrounds::Manager>();
    auto loading = catalogue->loadAsync();
    for (int i = 0; i < 600 && !loading.isDone(); ++i) {
        Engine::ResourceDatabase::waitForPendingLoads();
        Engine::Worker::io().waitIdle();
        rig.host().step(frameTime);
    }
    loading.result();
    return catalogue;
}

} // namespace

// One build of the list: the panels of the sixteen shipped packs, the current block's rows and
// levels, and the preloaded pictures set; the panels of the build before go between rounds.
static void BackgroundsListBuild(benchmark::State& state) {
    GameRig rig(true, listLevel);
    auto catalogue = loadCatalogue(rig);
    auto canvas = Engine::UI::Canvas::create("Canvas");
    auto* container = Game::UI::Backgrounds::BackgroundsBuilder::buildContainer(canvas);
    container->init();
    rig.host().step(frameTime);
    for (auto _ : state) {
        container->create();
        state.PauseTiming();
        rig.host().step(frameTime);
        state.ResumeTiming();
    }
    state.counters["panels"] = static_cast<double>(container->getPacks().size());
    canvas.reset();
    rig.host().shutdown();
}
BENCHMARK(BackgroundsListBuild)->Unit(benchmark::kMillisecond);

// A frame of the standing "Backgrounds" scene entered from the menu, with nothing to do: the
// list shown, every picture in, the back button waiting.
static void BackgroundsSceneIdleFrame(benchmark::State& state) {
    GameRig rig(true, listLevel);
    auto catalogue = loadCatalogue(rig);
    Game::Utils::SceneUtils::assumeEnteredFrom("MainMenu");
    rig.host().world().loadScene("Backgrounds");
    rig.settle();
    if (rig.host().world().getActiveSceneName() != "Backgrounds") {
        state.SkipWithError("the backgrounds scene did not stand");
        rig.host().shutdown();
        return;
    }
    std::uint64_t before = Bench::allocationCount();
    std::uint64_t allocatingFrames = 0;
    for (auto _ : state) {
        const std::uint64_t frameStart = Bench::allocationCount();
        rig.host().step(frameTime);
        allocatingFrames += Bench::allocationCount() != frameStart ? 1u : 0u;
    }
    state.counters["allocationsPerFrame"] =
        static_cast<double>(Bench::allocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["allocatingFrames"] = static_cast<double>(allocatingFrames) / static_cast<double>(state.iterations());
    rig.host().shutdown();
}
BENCHMARK(BackgroundsSceneIdleFrame)->Unit(benchmark::kMicrosecond);

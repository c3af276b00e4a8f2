// The idle game scene with advertising started over a scripted mediation service and both
// units ready: the provider's per-frame unit timers and its empty queue drain, with the heap
// allocations of each frame.
#include "bench/AllocationCounter.h"
#include "bench/GameRig.h"
#include "data/utils/SceneUtils.h"
#include "services/advertisement/Manager.h"
#include "tests/support/ScriptedMediationService.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Bench::GameRig;
using Bench::frameTime;
using Game::Managers::Advertisement::InterstitialActionID;
using Game::Managers::Advertisement::RewardedActionID;

} // namespace

// Times single host steps of a loaded game scene whose advertisement manager has been given a
// scripted service. The order matters: the manager is fetched after the scene load, receives its
// service and unit IDs, and only then is initialised. Frames are stepped until both units report
// ready and the scene has settled, so neither loading nor start-up is in the figures.
static void GameSceneIdleFrameWithAdvertising(benchmark::State& state) {
    GameRig rig;
    Game::Utils::SceneUtils::assumeEnteredFrom("MainMenu");
    rig.model().setDeploymentType(Game::Managers::InternalData::DeploymentType::temporary);
    rig.loadGame();
    auto* ads = Game::Managers::Advertisement::Manager::getInstance();
    if (!ads) {
        state.SkipWithError("the game scene made no advertisement manager");
        return;
    }
    // Free-running, so the service itself does nothing in the measured frames.
    auto service = std::make_shared<TestSupport::ScriptedMediationService>(TestSupport::ScriptedMediationService::Mode::freeRunning);
    ads->setMediationService(service, {"bench-key", TestSupport::scriptedInterstitialUnitID, TestSupport::scriptedRewardedUnitID});
    ads->init();
    // Waits at most 600 frames, ten seconds of game time at 1/60 s each; each round lets the
    // service go idle before the frame that can take in its results.
    for (int i = 0; i < 600; ++i) {
        if (ads->getIsShowRewardedReady(RewardedActionID::lightHint) && ads->getIsShowInterstitialReady(InterstitialActionID::victory)) break;
        service->waitIdle();
        rig.host().step(frameTime);
    }
    rig.settle();
    // Asked again because the loop above may have run out, and settle() has stepped many more
    // frames since.
    if (!ads->getIsShowRewardedReady(RewardedActionID::lightHint) || !ads->getIsShowInterstitialReady(InterstitialActionID::victory)) {
        state.SkipWithError("the advertising units did not become ready");
        return;
    }
    std::uint64_t before = Bench::allocationCount();
    std::uint64_t allocatingFrames = 0;
    for (auto _ : state) {
        const std::uint64_t frameStart = Bench::allocationCount();
        rig.host().step(frameTime);
        // Counts the frame once however much it allocated: 50 allocations in one frame out of 100
        // give 0.5 allocationsPerFrame but 0.01 allocatingFrames.
        allocatingFrames += Bench::allocationCount() != frameStart ? 1u : 0u;
    }
    state.counters["allocationsPerFrame"] =
        static_cast<double>(Bench::allocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["allocatingFrames"] = static_cast<double>(allocatingFrames) / static_cast<double>(state.iterations());
    state.counters["isRewardedReady"] = ads->getIsShowRewardedReady(RewardedActionID::lightHint) ? 1 : 0;
}
BENCHMARK(GameSceneIdleFrameWithAdvertising)->Unit(benchmark::kMicrosecond);

// The start of the game as a headless offline process makes it: from an empty data folder, the
// boot of the first scene, the loading screen with its logo and stages, to the "Game" scene of
// a new player active, stepped as `lumetria --headless` steps it. Reports the frames it took
// (at 1/60 s each) and the wall time.
#include "data/network/ServerSettings.h"
#include "frame/base/utils/SceneUtils.h"
#include "engine/core/Host.h"
#include "engine/core/Settings.h"
#include "engine/core/Worker.h"
#include "engine/core/World.h"
#include "engine/resources/ResourceDatabase.h"
#include "frame/scenes/SceneList.h"
#include "frame/base/sceneinit/Base.h"
#include "frame/base/sceneinit/ManagerTemplates.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

namespace Game = Korvalin::Lumetria::Game;

void StartUpToGameOfflineHeadless(benchmark::State& state) {
    const Engine::Settings saved = Engine::Settings::get();
    double frames = 0.0;
    bool isReached = true;
    for (auto _ : state) {
        state.PauseTiming();
        std::string pattern = (std::filesystem::temp_directory_path() / "lumetria-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        Engine::Settings settings = saved;
        settings.persistentDataPath = pattern;
        Game::Network::ServerSettings::setGameServerUrl(settings, "");
        Engine::Settings::set(settings);
        Game::Utils::SceneUtils::reset();
        state.ResumeTiming();
        {
            Engine::Host host;
            Game::SceneList::registerScenes(host.world(), Game::SceneInit::ManagerTemplates::makeDefault());
            host.world().loadScene(Game::SceneList::firstSceneName);
            std::uint64_t steps = 0;
            while (host.world().getActiveSceneName() != "Game" && steps < 6000) {
                // As the headless program runs: files and resources done before each frame.
                Engine::Worker::io().waitIdle();
                Engine::ResourceDatabase::waitForPendingLoads();
                host.step(1.0f / 60.0f);
                ++steps;
            }
            frames += static_cast<double>(steps);
            state.PauseTiming();
            isReached = host.world().getActiveSceneName() == "Game";
            if (!isReached) std::fprintf(stderr, "stopped in \"%s\"\n", host.world().getActiveSceneName().c_str());
            host.shutdown();
        }
        Game::SceneInit::Base::releasePlainManagers();
        Game::Utils::SceneUtils::reset();
        std::error_code ignored;
        std::filesystem::remove_all(pattern, ignored);
        if (!isReached) {
            state.SkipWithError("the game scene never came");
            break;
        }
        state.ResumeTiming();
    }
    Engine::Settings::set(saved);
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(StartUpToGameOfflineHeadless)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

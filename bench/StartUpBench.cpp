// The start of the game as a headless offline process makes it: from an empty data folder, the
// boot of the first scene, the loading screen with its logo and stages, to the "Game" scene of
// a new player active. Reports the frames it took (at 1/60 s each) and the wall time.
#include "data/utils/SceneUtils.h"
#include "engine/core/Host.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "frame/SceneList.h"
#include "frame/sceneinit/Base.h"
#include "frame/sceneinit/ManagerTemplates.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

namespace Game = Korvalin::Lumetria::Game;

void StartUpToGameOfflineHeadless(benchmark::State& state) {
    const Engine::Settings saved = Engine::Settings::get();
    double frames = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        std::string pattern = (std::filesystem::temp_directory_path() / "lumetria-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        Engine::Settings settings = saved;
        settings.persistentDataPath = pattern;
        settings.gameServerUrl.clear();
        Engine::Settings::set(settings);
        Game::Utils::SceneUtils::reset();
        state.ResumeTiming();
        {
            Engine::Host host;
            Game::SceneList::registerScenes(host.world(), Game::SceneInit::ManagerTemplates::makeDefault());
            host.world().loadScene(Game::SceneList::firstSceneName);
            std::uint64_t steps = 0;
            while (host.world().getActiveSceneName() != "Game" && steps < 6000) {
                host.step(1.0f / 60.0f);
                ++steps;
            }
            if (host.world().getActiveSceneName() != "Game") state.SkipWithError("the game scene never came");
            frames += static_cast<double>(steps);
            state.PauseTiming();
            host.shutdown();
        }
        Game::SceneInit::Base::releasePlainManagers();
        Game::Utils::SceneUtils::reset();
        std::error_code ignored;
        std::filesystem::remove_all(pattern, ignored);
        state.ResumeTiming();
    }
    Engine::Settings::set(saved);
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(StartUpToGameOfflineHeadless)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

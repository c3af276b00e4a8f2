// The cost of saving: what one asynchronous save of the Common file takes on the main thread
// (copying and writing out the pairs, handing the bytes to the file worker), and the wall time
// of writing all nine files one after another.
#include "data/internaldata/Manager.h"
#include "data/save/Manager.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Host.h"
#include "engine/core/Settings.h"
#include "engine/core/Worker.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

namespace Game = Korvalin::Lumetria::Game;

template <typename T>
void finish(const Engine::Async<T>& task) {
    while (!task.isDone()) {
        Engine::Worker::io().waitIdle();
        Engine::Dispatcher::main().drain();
    }
    task.result();
}

// A loaded save manager over a fresh temporary data folder.
class SavedGame {
public:
    SavedGame() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lumetria-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        dir_ = pattern;
        Engine::Settings settings = Engine::Settings::get();
        settings.persistentDataPath = dir_.string();
        Engine::Settings::set(settings);
        model_ = std::make_unique<Game::Managers::InternalData::Manager>();
        saves_ = std::make_unique<Game::Managers::Save::Manager>();
        saves_->init();
        finish(saves_->loadAsync());
        // A player some way into the game: a name and progress strings of typical length.
        saves_->getCommonEntity()->addOrUpdate("username", "Player 123456");
        saves_->getLevelEntity("en")->addOrUpdate("openedWords", "0 1 2 3 4 5 6 7");
    }
    ~SavedGame() {
        saves_.reset();
        model_.reset();
        // The file worker goes with the host, after its last write and before the folder.
        host_.shutdown();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    Game::Managers::Save::Manager& saves() { return *saves_; }

private:
    std::filesystem::path dir_;
    Engine::Host host_;
    std::unique_ptr<Game::Managers::InternalData::Manager> model_;
    std::unique_ptr<Game::Managers::Save::Manager> saves_;
};

void saveCommonAsyncOnTheMainThread(benchmark::State& state) {
    SavedGame game;
    int coins = 0;
    for (auto _ : state) {
        game.saves().getCommonEntity()->addOrUpdate("coins", ++coins);
        auto task = game.saves().saveCommonAsync();
        benchmark::DoNotOptimize(task);
        state.PauseTiming();
        finish(task);
        state.ResumeTiming();
    }
}
BENCHMARK(saveCommonAsyncOnTheMainThread)->Unit(benchmark::kMicrosecond)->UseRealTime();

void saveAllAsyncWallTime(benchmark::State& state) {
    SavedGame game;
    for (auto _ : state) {
        finish(game.saves().saveAllAsync());
    }
}
BENCHMARK(saveAllAsyncWallTime)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

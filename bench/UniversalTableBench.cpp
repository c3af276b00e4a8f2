/*
 * Measures a shown window with a 500-row table in three situations: refilling the rows, scrolling
 * them and standing idle. Each benchmark makes its own RatingTable, whose constructor sets the
 * screen size, builds and shows the window, sets up the pool and fills it, all before the timed
 * loop. The refill benchmark repeats the constructor's last step, while the other two work on the
 * rows it left.
 */
#include "bench/AllocationCounter.h"
#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "engine/core/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "tests/support/UniversalWindowScene.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace Scene = TestSupport::UniversalWindowScene;

// Used for the pool's size, the rows added per refill and the items reported, so the three stay
// equal.
constexpr int poolSize = 500;

// The rating window's table: a shown universal window whose table holds a pool of 500 rows,
// the current player 250th.
struct RatingTable {
    RatingTable() {
        Engine::Settings settings = Engine::Settings::get();
        settings.screenWidth = 1080;
        settings.screenHeight = 1920;
        Engine::Settings::set(settings);
        auto canvas = Engine::UI::Canvas::create("Canvas");
        stack = Scene::makeStack(canvas);
        window = Scene::makeWindow(canvas, "Rating", &log);
        table = Scene::addTable(*window.content, 60.0f);
        // One frame passes before the window is shown, and 30 after it, half a simulated second
        // for the animation, before the table gets its data.
        host.step(1.0f / 60.0f);
        window.logic->showAnim();
        for (int i = 0; i < 30; ++i) host.step(1.0f / 60.0f);
        table.table->setData(false, Engine::ResourceDatabase::loadSprite("Sprites/UI/Counter"), poolSize, false);
        names.reserve(poolSize);
        // The names are made once here, so a timed refill does not pay for building strings.
        for (int i = 1; i <= poolSize; ++i) names.push_back("Player " + std::to_string(i));
        refill();
    }
    void refill() {
        table.table->clear(false);
        table.table->beginAdd();
        // Places count from 1 and the names from 0, so place 1 takes names[0]. Scores fall from
        // 9999 to 9500, in step with the places.
        for (int i = 1; i <= poolSize; ++i) table.table->add(i == 250, i, names[static_cast<std::size_t>(i - 1)], 10000 - i);
        table.table->endAdd();
        table.rows->forceRebuildLayoutImmediate();
    }

    // Declared first, so it exists before the constructor's body builds the scene and is destroyed
    // after the other members.
    Engine::Host host;
    // The window is given this vector's address, so it is declared before the window and outlives
    // it.
    std::vector<std::string> log;
    Scene::Stack stack;
    Scene::Window window;
    Scene::Table table;
    std::vector<std::string> names;
};

// Clear, 500 adds, endAdd and the one relayout of the rows.
void BM_UniversalTablePooledRefill500(benchmark::State& state) {
    RatingTable rating;
    for (auto _ : state) {
        rating.refill();
        benchmark::DoNotOptimize(rating.table.table->getTotalPlayers());
    }
    state.SetItemsProcessed(state.iterations() * poolSize);
}
BENCHMARK(BM_UniversalTablePooledRefill500)->Unit(benchmark::kMicrosecond);

// One step of scrolling through the 500 rows with the pinned-row rule after it.
void BM_UniversalTableScrollStep(benchmark::State& state) {
    RatingTable rating;
    float position = 0.0f;
    for (auto _ : state) {
        position += 0.013f;
        // Wraps the position to keep it within 0 to 1: the 77th step reaches about 1.001 and goes
        // on from 0.001.
        if (position > 1.0f) position -= 1.0f;
        rating.table.scroll->setVerticalNormalizedPosition(position);
        rating.table.table->checkRowPlayerVisibility();
        benchmark::DoNotOptimize(rating.table.pinned);
    }
}
BENCHMARK(BM_UniversalTableScrollStep)->Unit(benchmark::kMicrosecond);

// An idle frame of the open window with its 500 rows, the dimming screen and the stack.
void BM_UniversalWindowIdleFrame(benchmark::State& state) {
    RatingTable rating;
    // Three untimed frames let work left over from the filling settle before allocations are
    // counted.
    for (int i = 0; i < 3; ++i) rating.host.step(1.0f / 60.0f);
    std::uint64_t before = Bench::allocationCount();
    for (auto _ : state) rating.host.step(1.0f / 60.0f);
    state.counters["allocationsPerFrame"] =
        static_cast<double>(Bench::allocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_UniversalWindowIdleFrame)->Unit(benchmark::kMicrosecond);

} // namespace

// The main menu's views: filling the standings of a tournament, refilling the rating, and an
// idle frame of the menu scene with its views standing (the countdown running), with the heap
// allocations of that frame.
#include "bench/AllocationCounter.h"
#include "bench/GameRig.h"
#include "data/types/DateTime.h"
#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "engine/core/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "menu/scenecontrollers/MainMenu.h"
#include "menu/scenecontrollers/MainMenuSceneRating.h"
#include "menu/scenecontrollers/MainMenuSceneTournament.h"
#include "menu/ui/mainmenu/TournamentWindow.h"
#include "menu/ui/rating/RatingWindow.h"
#include "engine/ui/Button.h"
#include "menu/ui/rating/ScaleBlock.h"
#include "menu/ui/rating/ScaleButton.h"
#include "ui/ToolkitBuilder.h"
#include "ui/universaltable/UniversalTable.h"
#include "ui/universalwindow/UniversalWindow.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Bench::frameTime;

// The menu's windows on a canvas of their own at 1080 x 1920, laid out and shown once.
struct MenuWindows {
    MenuWindows() {
        Engine::Settings settings = Engine::Settings::get();
        settings.screenWidth = 1080;
        settings.screenHeight = 1920;
        Engine::Settings::set(settings);
        canvas = Engine::UI::Canvas::create("Canvas");
        Game::UI::ToolkitBuilder::windowStack(canvas);
        tournament = &Game::SceneControllers::MainMenuSceneTournament::buildWindow(canvas, nullptr);
        rating = &Game::SceneControllers::MainMenuSceneRating::buildWindow(canvas);
        host.step(frameTime);
        tournament->initWindow();
        rating->initWindow();
        rating->init();
        for (int place = 1; place <= 50; ++place) players.push_back({place == 20, place, "Opponent " + std::to_string(place), 100 - place});
        tournament->setData(Game::Managers::Tournaments::TournamentType::stars, false, players);
        tournament->showAnim();
        for (int i = 0; i < 30; ++i) host.step(frameTime);
    }

    Engine::Host host;
    std::shared_ptr<Engine::Object> canvas;
    Game::UI::MainMenu::TournamentWindow* tournament = nullptr;
    Game::UI::MainMenu::Rating::RatingWindow* rating = nullptr;
    std::vector<Game::Types::MainMenu::TournamentPlayer> players;
};

} // namespace

// The standings as each show fills them: the rows cleared (kept for the next filling), 50
// added, endAdd and the one relayout of the rows.
static void BM_TournamentStandingsFill(benchmark::State& state) {
    MenuWindows menu;
    auto& table = *menu.tournament->getParts().uiTable;
    auto* rows = Engine::UI::RectTransform::of(table.getObject()->findByPath("Viewport/Rows"));
    for (auto _ : state) {
        table.clear(false);
        table.beginAdd();
        for (const auto& player : menu.players) table.add(player.isCurrentPlayer, player.place, player.name, player.counterScore);
        table.endAdd();
        rows->forceRebuildLayoutImmediate();
        benchmark::DoNotOptimize(table.getTotalPlayers());
    }
    state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_TournamentStandingsFill)->Unit(benchmark::kMicrosecond);

// A refill of the rating at its largest, the world's 500 rows from the pool, and the relayout.
static void BM_RatingRefillWorld500(benchmark::State& state) {
    MenuWindows menu;
    menu.rating->showAnim();
    for (int i = 0; i < 30; ++i) menu.host.step(frameTime);
    // The world scale, chosen as a tap chooses it: 500 rows.
    menu.rating->getParts().uiScaleBlock->getLeftButton()->getParts().uiButton->click();
    auto& table = *menu.rating->getParts().uiTable;
    auto* rows = Engine::UI::RectTransform::of(table.getObject()->findByPath("Viewport/Rows"));
    for (auto _ : state) {
        menu.rating->refill();
        rows->forceRebuildLayoutImmediate();
        benchmark::DoNotOptimize(table.getTotalPlayers());
    }
    state.counters["rows"] = table.getTotalPlayers();
}
BENCHMARK(BM_RatingRefillWorld500)->Unit(benchmark::kMicrosecond);

// A frame of the main menu of a level-12 player with nothing to do: the bar, the daily-word
// button with its running countdown (each second one frame sets its new time), the rating
// button, the windows closed.
static void MainMenuIdleFrame(benchmark::State& state) {
    Bench::GameRig rig(true, 12);
    // The game scene reads the daily words the menu then draws its word from.
    Game::Utils::SceneUtils::assumeEnteredFrom("MainMenu");
    const bool isGame = rig.loadGame() >= 0;
    if (isGame) rig.settle();
    if (!isGame || rig.loadMainMenu() < 0) {
        state.SkipWithError("the menu's views did not stand");
        return;
    }
    rig.settle();
    bool isCountdown = false;
    for (const auto& menu : rig.host().world().findObjectsOfType<Game::SceneControllers::MainMenu>()) {
        isCountdown = menu->getIsDailyWordTimerEnabled() && menu->getReferences().uiButtonDailyWord;
    }
    if (!isCountdown) {
        state.SkipWithError("the menu's daily-word countdown does not run");
        return;
    }
    std::uint64_t before = Bench::allocationCount();
    std::uint64_t allocatingFrames = 0;
    for (auto _ : state) {
        const std::uint64_t frameStart = Bench::allocationCount();
        rig.host().step(frameTime);
        allocatingFrames += Bench::allocationCount() != frameStart ? 1u : 0u;
    }
    state.counters["allocationsPerFrame"] = static_cast<double>(Bench::allocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["allocatingFrames"] = static_cast<double>(allocatingFrames) / static_cast<double>(state.iterations());
}
BENCHMARK(MainMenuIdleFrame)->Unit(benchmark::kMicrosecond);

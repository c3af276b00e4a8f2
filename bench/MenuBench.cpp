// The main menu's views: filling the standings of a tournament, refilling the rating, an idle
// frame of the menu scene with its views standing (the countdown running), with the heap
// allocations of that frame, and entering the menu from a level.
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
#include "server/connection/Manager.h"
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
// button with its running countdown, the rating button, the windows closed. Only frames inside
// a second are timed; a frame that turns a second and rewrites the countdown, or that comes to
// the offline connection's retry (with no game server set, nothing to send), runs untimed
// before the iteration's frame and has its allocations counted apart: none is expected of any.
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
    Game::SceneControllers::MainMenu* menu = nullptr;
    for (const auto& found : rig.host().world().findObjectsOfType<Game::SceneControllers::MainMenu>()) menu = found.get();
    if (!menu || !menu->getIsDailyWordTimerEnabled() || !menu->getReferences().uiButtonDailyWord) {
        state.SkipWithError("the menu's daily-word countdown does not run");
        return;
    }
    auto* connection = Game::Managers::Connection::Manager::getInstance();
    // Offline, the connection is tried again every 10 s: with a game server set, a request.
    auto isCheckDue = [connection] {
        return connection && connection->getIsNeedCheckOnline() && connection->getCheckOnlineSeconds() <= 1 &&
               connection->getPastCheckOnline() + frameTime >= 1.0f;
    };
    std::uint64_t allocations = 0;
    std::uint64_t allocatingFrames = 0;
    std::uint64_t turningFrames = 0;
    std::uint64_t turningAllocations = 0;
    std::uint64_t onlineChecks = 0;
    std::uint64_t checkAllocations = 0;
    for (auto _ : state) {
        while (menu->getDailyWordTimerPastTime() + frameTime >= 1.0f || isCheckDue()) {
            state.PauseTiming();
            const bool isCheck = isCheckDue();
            const std::uint64_t turnStart = Bench::allocationCount();
            rig.host().step(frameTime);
            if (isCheck) {
                checkAllocations += Bench::allocationCount() - turnStart;
                ++onlineChecks;
            } else {
                turningAllocations += Bench::allocationCount() - turnStart;
                ++turningFrames;
            }
            state.ResumeTiming();
        }
        const std::uint64_t frameStart = Bench::allocationCount();
        rig.host().step(frameTime);
        const std::uint64_t made = Bench::allocationCount() - frameStart;
        allocations += made;
        allocatingFrames += made != 0 ? 1u : 0u;
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocationsPerFrame"] = static_cast<double>(allocations) / frames;
    state.counters["allocatingFrames"] = static_cast<double>(allocatingFrames) / frames;
    state.counters["secondsTurned"] = static_cast<double>(turningFrames);
    state.counters["allocationsPerTurn"] =
        turningFrames ? static_cast<double>(turningAllocations) / static_cast<double>(turningFrames) : 0.0;
    state.counters["onlineChecks"] = static_cast<double>(onlineChecks);
    state.counters["allocationsPerCheck"] =
        onlineChecks ? static_cast<double>(checkAllocations) / static_cast<double>(onlineChecks) : 0.0;
    state.counters["countdownRuns"] = menu->getIsDailyWordTimerEnabled() ? 1 : 0;
}
BENCHMARK(MainMenuIdleFrame)->Unit(benchmark::kMicrosecond);

// Entering the menu from a level: the scene's objects built, the controller's start sequence
// and the frames up to the scene shown, the level's scene going with it. The level loads
// untimed before each entry; the first entry warms the fonts and the resource cache.
static void MainMenuEnterFromGame(benchmark::State& state) {
    Bench::GameRig rig(true, 12);
    Game::Utils::SceneUtils::assumeEnteredFrom("MainMenu");
    const bool isGame = rig.loadGame() >= 0;
    if (isGame) rig.settle();
    if (!isGame || rig.loadMainMenu("Game") < 0) {
        state.SkipWithError("the menu was not shown");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Game::Utils::SceneUtils::assumeEnteredFrom("MainMenu");
        if (rig.loadGame() < 0) {
            state.SkipWithError("the level did not stand");
            break;
        }
        rig.settle();
        state.ResumeTiming();
        frames = rig.loadMainMenu("Game");
        if (frames < 0) {
            state.SkipWithError("the menu was not shown");
            break;
        }
    }
    state.counters["frames"] = frames;
}
BENCHMARK(MainMenuEnterFromGame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

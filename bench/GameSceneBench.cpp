// The game scene on the headless host: its load (level parse, grid and ring formed, progress
// restored) and an idle frame once it stands, with the heap allocations of that frame. Level 9
// shows every control; level 1 is played for its lesson; the largest level is the slowest load.
#include "bench/AllocationCounter.h"
#include "bench/GameRig.h"
#include "frame/base/utils/SceneUtils.h"
#include "puzzle/scenecontrollers/Game.h"
#include "puzzle/scenecontrollers/GameSceneBoard.h"
#include "puzzle/ui/game/crossword/Crossword.h"
#include "puzzle/ui/tutorial/Controller.h"
#include "puzzle/ui/tutorial/Element.h"
#include "data/types/DateTime.h"
#include "data/types/shop/Products.h"
#include "services/advertisement/Manager.h"
#include "services/amplitudeanalytics/Manager.h"
#include "services/firebaseanalytics/Manager.h"
#include "services/purchase/Manager.h"
#include "shop/ShopControlPanel.h"
#include "shop/ShopScreen.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/ScriptedMediationService.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Bench::GameRig;
using Bench::frameTime;

// The shipped English level with the most crossword words, the larger grid breaking a tie: the
// heaviest load a player meets.
int largestLevel() {
    const std::filesystem::path folder = std::filesystem::path(LUMETRIA_SOURCE_DIR) / "resources/Levels/EN/Pools/8/Common";
    int best = 1;
    std::pair<int, int> bestSize{0, 0};
    for (int n = 1;; ++n) {
        std::ifstream file(folder / (std::to_string(n) + ".txt"));
        if (!file) break;
        std::string type, version, letters;
        int width = 0, height = 0, words = 0;
        if (!(std::getline(file, type) && std::getline(file, version) && std::getline(file, letters) && file >> width >> height >> words)) {
            break;
        }
        if (std::pair(words, width * height) > bestSize) {
            bestSize = {words, width * height};
            best = n;
        }
    }
    return best;
}

std::shared_ptr<const Game::Types::Shop::Products> sixPacks() {
    std::vector<Game::Types::Shop::Bundle> bundles;
    for (const auto& pack : Game::Managers::Purchase::Manager::coinPacks) {
        bundles.emplace_back(std::string(pack.id), "Pack", "Coins", 1, Game::Types::Decimal(99), "$0.99",
                             std::vector<Game::Types::Shop::Content>{{Game::Enums::Shop::ContentType::coin, pack.coinsCount}});
    }
    return std::make_shared<const Game::Types::Shop::Products>(std::vector<Game::Types::Shop::Pass>{}, std::move(bundles));
}

} // namespace

// From the scene load to the level standing, in a game scene entered as from the menu: the
// scene's objects, the level read, the grid and the ring formed and the progress restored
// (fonts already warm from the first round), for the level of the argument.
static void GameSceneLevelLoad(benchmark::State& state) {
    GameRig rig(true, static_cast<int>(state.range(0)));
    // As the process's first scene each load would rerun the start-up instead.
    Game::Utils::SceneUtils::assumeEnteredFrom("MainMenu");
    if (rig.loadGame() < 0) {
        state.SkipWithError("the level did not stand");
        return;
    }
    int frames = 0;
    for (auto _ : state) frames = rig.loadGame();
    state.counters["frames"] = frames;
}
BENCHMARK(GameSceneLevelLoad)
    ->Arg(1)
    ->Arg(9)
    ->Arg(132)
    ->Arg(269)
    ->Apply([](benchmark::internal::Benchmark* b) { b->Arg(largestLevel()); })
    ->Unit(benchmark::kMillisecond);

// Steps the standing scene once per iteration: the heap allocations per frame, the share of
// frames that allocate at all (to tell a steady cost from a rare one, such as the offline
// connection's re-check every 10 s of frame time), and the hint buttons on screen.
static void measureIdleFrames(benchmark::State& state, GameRig& rig) {
    std::uint64_t before = Bench::allocationCount();
    // Frames that allocate at all, to tell a steady cost from a rare one.
    std::uint64_t allocatingFrames = 0;
    for (auto _ : state) {
        const std::uint64_t frameStart = Bench::allocationCount();
        rig.host().step(frameTime);
        allocatingFrames += Bench::allocationCount() != frameStart ? 1u : 0u;
    }
    state.counters["allocationsPerFrame"] =
        static_cast<double>(Bench::allocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["allocatingFrames"] =
        static_cast<double>(allocatingFrames) / static_cast<double>(state.iterations());
    state.counters["hintButtonsShown"] = rig.countShownHintButtons();
}

// A frame of the loaded game scene with nothing to do.
static void GameSceneIdleFrame(benchmark::State& state) {
    GameRig rig;
    // As after the menu: as the process's first scene it would run the start-up, which reads
    // the new player's saves over the rig's model and lets level 1's lesson run.
    Game::Utils::SceneUtils::assumeEnteredFrom("MainMenu");
    rig.loadGame();
    // Past the show animations and the wait after them.
    rig.settle();
    measureIdleFrames(state, rig);
}
BENCHMARK(GameSceneIdleFrame)->Unit(benchmark::kMicrosecond);

// The idle frame with both analytics managers started over recording clients: once the
// start-up has been reported the event manager takes no lock and the frame allocates nothing.
static void GameSceneIdleFrameWithAnalytics(benchmark::State& state) {
    GameRig rig;
    Game::Utils::SceneUtils::assumeEnteredFrom("MainMenu");
    rig.loadGame();
    auto* amplitude = Game::Managers::AmplitudeAnalytics::Manager::getInstance();
    auto* firebase = Game::Managers::FirebaseAnalytics::Manager::getInstance();
    if (!amplitude || !firebase) {
        state.SkipWithError("the game scene made no analytics managers");
        return;
    }
    amplitude->setClient(std::make_shared<TestSupport::RecordingAmplitudeClient>());
    firebase->setClient(std::make_shared<TestSupport::RecordingFirebaseClient>());
    amplitude->init(7);
    bool isStarted = false;
    firebase->init(7, [&](bool isSuccessed) { isStarted = isSuccessed; });
    rig.settle();
    if (!isStarted || !amplitude->getIsInitialized() || firebase->getIsWaitInitialization()) {
        state.SkipWithError("the analytics start-up was not reported");
        return;
    }
    measureIdleFrames(state, rig);
}
BENCHMARK(GameSceneIdleFrameWithAnalytics)->Unit(benchmark::kMicrosecond);

// The idle frame with advertising started over a scripted mediation service and both units
// ready: the provider's unit timers and its empty queue drain each frame.
static void GameSceneIdleFrameWithAdvertising(benchmark::State& state) {
    using Game::Managers::Advertisement::InterstitialActionID;
    using Game::Managers::Advertisement::RewardedActionID;
    using Service = TestSupport::ScriptedMediationService;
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
    auto service = std::make_shared<Service>(Service::Mode::freeRunning);
    ads->setMediationService(service, {"bench-key", TestSupport::scriptedInterstitialUnitID, TestSupport::scriptedRewardedUnitID});
    ads->init();
    auto isReady = [ads] {
        return ads->getIsShowRewardedReady(RewardedActionID::lightHint) &&
               ads->getIsShowInterstitialReady(InterstitialActionID::victory);
    };
    for (int i = 0; i < 600 && !isReady(); ++i) {
        service->waitIdle();
        rig.host().step(frameTime);
    }
    rig.settle();
    if (!isReady()) {
        state.SkipWithError("the advertising units did not become ready");
        return;
    }
    measureIdleFrames(state, rig);
    state.counters["unitsReady"] = isReady() ? 1 : 0;
}
BENCHMARK(GameSceneIdleFrameWithAdvertising)->Unit(benchmark::kMicrosecond);

// A frame of level 1 with nothing to do once its lesson has ended: the player took the ring
// while the hand demonstrated, and the lesson's screen, window and hand are all at rest.
static void GameSceneIdleFrameAfterTutorial(benchmark::State& state) {
    GameRig rig(false, 1);
    // As after the menu: the scene plays on the rig's model as it is.
    Game::Utils::SceneUtils::assumeEnteredFrom("MainMenu");
    rig.loadGame();
    auto& world = rig.host().world();
    // Past the lesson's pause, its window and the hand's first glide.
    for (int i = 0; i < 120; ++i) rig.host().step(frameTime);
    auto games = world.findObjectsOfType<Game::SceneControllers::Game>();
    auto tutorials = world.findObjectsOfType<Game::UI::Tutorial::Controller>();
    Game::UI::Tutorial::Element* ring = nullptr;
    for (const auto& element : world.findObjectsOfType<Game::UI::Tutorial::Element>()) {
        if (element->getID() == "letters") ring = element.get();
    }
    if (games.size() != 1 || tutorials.size() != 1 || !ring || !tutorials.front()->getMainTutorialLevel()) {
        state.SkipWithError("level 1 shows no lesson on the ring");
        return;
    }
    games.front()->interactWithElement(*ring);
    // The background's catalogue, which the menu would have read, comes in meanwhile.
    for (int i = 0; i < 180; ++i) {
        Engine::ResourceDatabase::waitForPendingLoads();
        Engine::Worker::io().waitIdle();
        rig.host().step(frameTime);
    }
    if (tutorials.front()->getIsAnyTutorialRunning()) {
        state.SkipWithError("the lesson did not end");
        return;
    }
    std::uint64_t before = Bench::allocationCount();
    for (auto _ : state) rig.host().step(frameTime);
    state.counters["allocationsPerFrame"] =
        static_cast<double>(Bench::allocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(GameSceneIdleFrameAfterTutorial)->Unit(benchmark::kMicrosecond);
// The same frame while the advertised light hint counts its hour down: one frame in sixty
// turns a second and rewrites the countdown text.
static void GameSceneIdleFrameCountingDown(benchmark::State& state) {
    GameRig rig;
    rig.model().setLightHintForAdvertisingLastUsedTime(Game::Types::DateTime::utcNow());
    Game::Utils::SceneUtils::assumeEnteredFrom("MainMenu");
    rig.loadGame();
    rig.settle();
    measureIdleFrames(state, rig);
}
BENCHMARK(GameSceneIdleFrameCountingDown)->Unit(benchmark::kMicrosecond);

// The grid's judgement of one composed word whose letter string is already built: a word of
// the crossword and one that is not, in turn.
static void GameSceneJudgeOneWord(benchmark::State& state) {
    GameRig rig;
    rig.loadGame();
    auto grids = rig.host().world().findObjectsOfType<Korvalin::Lumetria::Game::UI::Game::Crossword>();
    if (grids.size() != 1) {
        state.SkipWithError("no grid in the game scene");
        return;
    }
    const Korvalin::Common::LetterString words[] = {"tea", "eta"};
    std::size_t i = 0;
    std::uint64_t before = Bench::allocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(grids.front()->checkWord(words[i++ & 1u]));
    }
    state.counters["allocationsPerWord"] =
        static_cast<double>(Bench::allocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(GameSceneJudgeOneWord)->Unit(benchmark::kNanosecond);

// A frame of the game scene with its shop open over it: the six packs' tiles and the free
// coins' tile shown, and both coin panels re-checking their free-coins mark once a second (no
// advertisement is ready, so the marks stay hidden and their timers run).
static void GameSceneIdleFrameWithTheShopOpen(benchmark::State& state) {
    GameRig rig;
    rig.model().setShopProducts(sixPacks());
    Game::Utils::SceneUtils::assumeEnteredFrom("MainMenu");
    rig.loadGame();
    auto games = rig.host().world().findObjectsOfType<Game::SceneControllers::Game>();
    auto* board = games.size() == 1 ? dynamic_cast<Game::SceneControllers::GameSceneBoard*>(games.front()->getBoard()) : nullptr;
    auto* shop = board ? board->getShopScreen() : nullptr;
    if (!shop) {
        state.SkipWithError("the game scene has no shop");
        return;
    }
    Engine::forget(games.front()->onShopClicked());
    // Past the opening, the tiles' entrances and every load they asked for.
    rig.settle();
    if (!shop->getIsOpened() || shop->getItems().size() != 7 || !shop->getParts().uiShopControlPanel->getIsTimerEnabled() ||
        !board->getShopControlPanel()->getIsTimerEnabled()) {
        state.SkipWithError("the shop is not open with its seven tiles and both panels' timers running");
        return;
    }
    measureIdleFrames(state, rig);
    state.counters["tiles"] = static_cast<double>(shop->getItems().size());
}
BENCHMARK(GameSceneIdleFrameWithTheShopOpen)->Unit(benchmark::kMicrosecond);

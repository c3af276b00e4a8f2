#include "support/CaseNames.h"
#include "support/GameSceneFixture.h"

#include "data/Constants.h"
#include "data/save/AtomicFile.h"
#include "data/types/DateTime.h"
#include "data/utils/TimeUtils.h"
#include "engine/core/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "puzzle/scenecontrollers/GameSceneBoard.h"
#include "puzzle/scenecontrollers/GameSceneHintButtons.h"
#include "puzzle/ui/game/hints/HintButton.h"
#include "puzzle/ui/game/hints/HintButtonHammer.h"
#include "puzzle/ui/game/hints/HintButtonLightForAdvertising.h"
#include "puzzle/ui/game/hints/HintHammerAnim.h"
#include "puzzle/ui/game/hints/HintLightAnim.h"
#include "puzzle/ui/game/hints/HintZipperAnim.h"
#include "services/advertisement/Manager.h"
#include "shop/ShopScreen.h"
#include "data/localization/Manager.h"
#include "support/MirroredResources.h"
#include "support/ScriptedMediationService.h"
#include "support/ScopedClock.h"
#include "ui/DarknessScreen.h"
#include "puzzle/ui/tutorial/HintWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace TestSupport::GameSceneTypes;
using Game::Enums::Game::CrosswordCellState;
using Game::Managers::Advertisement::InterstitialActionID;
using Game::Managers::Advertisement::RewardedActionID;
using Game::Managers::Advertisement::ShowResult;
using Game::UI::Game::CrosswordCell;

// The scripted advertising service as the light hint's button meets it: makeReady runs frames
// until the rewarded unit is ready; a show ends a frame later with the scripted outcome.
struct ScriptedAdvertising {
    static TestSupport::ScriptedMediationService::Ending endingOf(ShowResult result) {
        using Ending = TestSupport::ScriptedMediationService::Ending;
        if (result == ShowResult::ok) return Ending::completed;
        return result == ShowResult::skipped ? Ending::closedEarly : Ending::failedToDisplay;
    }
    void setOutcome(ShowResult result) { service->setEnding(TestSupport::scriptedRewardedUnitID, endingOf(result)); }
    void makeReady() {
        auto* ads = Game::Managers::Advertisement::Manager::getInstance();
        ASSERT_TRUE(host->runUntil([ads] { return ads->getIsShowRewardedReady(RewardedActionID::lightHint); },
                                   1.0f / 60.0f, 600));
    }
    std::size_t shows() const { return service->countCalls("showRewarded " + TestSupport::scriptedRewardedUnitID); }

    Engine::Host* host = nullptr;
    std::shared_ptr<TestSupport::ScriptedMediationService> service;
};

// The real game scene, offline, on level 9: past the lessons every hint button is up. The level
// is the test's own, two three-letter words crossing on their middle letter ("tea" and "ate",
// "кот" and "ток"): five cells.
class GameHints : public TestSupport::GameSceneFixture {
public:
    static constexpr const char* lightPath = "Canvas/lightHintButton";
    static constexpr const char* hammerPath = "Canvas/hammerHintButton";
    static constexpr const char* zipperPath = "Canvas/zipperHintButton";
    static constexpr const char* advertisedPath = "Canvas/lightForAdvertisingHintButton";
    static constexpr int levelNumber = 9;

protected:
    // The scenes end while the level files are still there.
    void TearDown() override { finishScenes(); }

    // The model as the test wants it before the scene starts.
    void prepareLevel(const std::string& languageID = "en") {
        resources.replace("Levels/EN/Pools/8/Common/" + std::to_string(levelNumber) + ".txt",
                          "level\n1\ntae\n3 3\n2\ntea 0 0 0 0\nate 1 2 1 0\n1\neat\n");
        resources.replace("Levels/RU/Pools/6/Common/" + std::to_string(levelNumber) + ".txt",
                          "level\n1\nкто\n3 3\n2\nкот 0 0 0 0\nток 0 2 1 0\n0\n");
        prepare(languageID, levelNumber);
        model->setDeploymentType(Game::Managers::InternalData::DeploymentType::temporary);
        model->setCoinsCount(1000);
        model->setHintLightCost(100);
        model->setHintHammerCost(200);
        model->setHintZipperCost(300);
        model->setHintLightCount(0);
        model->setHintHammerCount(0);
        model->setHintZipperCount(0);
        model->setLightHintForAdvertisingLastUsedTime(
            *Game::Types::DateTime::fromTimePoint(Engine::Clock::get().utcNow() - std::chrono::hours(3)));
    }
    void enter() {
        registerGameScenes();
        Game::Utils::SceneUtils::assumeEnteredFrom("MainMenu");
        ASSERT_TRUE(host.world().loadScene("Game"));
        runSettledFor(1.0f);
        game = findOne<GameController>();
        grid = findOne<Game::UI::Game::Crossword>();
        ASSERT_TRUE(game && grid);
        ASSERT_TRUE(game->getIsLevelLoaded());
        sceneBoard = dynamic_cast<Game::SceneControllers::GameSceneBoard*>(game->getBoard());
        ASSERT_TRUE(sceneBoard);
        buttons = sceneBoard->getHintButtons();
        for (const char* path : {lightPath, hammerPath, zipperPath, advertisedPath}) {
            auto button = driver.find(path);
            ASSERT_TRUE(button && button->isActiveInHierarchy()) << path;
        }
    }
    void click(const char* path) {
        ASSERT_TRUE(driver.click(path)) << path;
        host.step(frameTime);
    }
    void clickCell(const CrosswordCell& cell) {
        const Engine::Vector2 at = Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(cell.getUIImageClosed()->object()));
        driver.press(at);
        driver.release(at);
        host.step(frameTime);
    }
    const CrosswordCell* closedCell() const {
        for (const auto* cell : grid->getClosedCells()) {
            if (cell->getState() == CrosswordCellState::closed && !cell->getIsIndependent()) return cell;
        }
        return nullptr;
    }
    int openedCellsCount() const {
        std::set<const CrosswordCell*> opened;
        for (const auto& word : game->getLevel().getCrossword().getWords()) {
            for (const auto* cell : *grid->getWordCells(word.getWord())) {
                if (cell->getState() == CrosswordCellState::opened) opened.insert(cell);
            }
        }
        return static_cast<int>(opened.size());
    }
    std::optional<std::string> common(const char* key) const { return saves->getCommonEntity()->getString(key); }
    std::optional<std::string> levelValue(const char* key) const { return saves->getLevelEntity("en")->getString(key); }
    template <typename T>
    std::size_t countOf() {
        return host.world().findObjectsOfType<T>().size();
    }
    ScriptedAdvertising& installAdvertising() {
        advertising.host = &host;
        advertising.service =
            TestSupport::installScriptedAdvertising(host, *Game::Managers::Advertisement::Manager::getInstance());
        return advertising;
    }

    ScriptedAdvertising advertising;
    TestSupport::MirroredResources resources;
    TestSupport::ScopedClock clock{TestSupport::utcTime(2026, 12, 18, 12, 0)};
    Engine::UI::Driver driver{host};
    std::shared_ptr<GameController> game;
    std::shared_ptr<Game::UI::Game::Crossword> grid;
    Game::SceneControllers::GameSceneBoard* sceneBoard = nullptr;
    Game::SceneControllers::GameSceneHintButtons* buttons = nullptr;
};

struct StockCase {
    const char* name;
    const char* path;
    int stock;
    int coins;
    bool isTaken;
    int expectedCoins;
    int expectedStock;
    int expectedFlights;
};

class GameHintsStock : public GameHints, public ::testing::WithParamInterface<StockCase> {};

// A light or zipper tap with a stock, with enough coins and with too few: what is taken, what
// is saved, what the button shows and how many cells start opening.
TEST_P(GameHintsStock, ATapTakesTheStockOrTheCoinsOrOpensTheShop) {
    const StockCase& c = GetParam();
    const bool isLight = std::string(c.path) == lightPath;
    prepareLevel();
    model->setCoinsCount(c.coins);
    if (isLight) {
        model->setHintLightCount(c.stock);
    } else {
        model->setHintZipperCount(c.stock);
    }
    enter();
    auto* button = isLight ? buttons->getLight() : buttons->getZipper();
    ASSERT_EQ(button->getCount(), c.stock);
    TestSupport::LogCapture logs;
    click(c.path);
    EXPECT_EQ(model->getCoinsCount(), c.expectedCoins);
    EXPECT_EQ(isLight ? model->getHintLightCount() : model->getHintZipperCount(), c.expectedStock);
    EXPECT_EQ(button->getCount(), c.expectedStock);
    EXPECT_EQ(logs.contains("the shop opens", Engine::Log::Type::info), !c.isTaken);
    const std::size_t flights = isLight ? countOf<Game::UI::Game::HintLightAnim>() : countOf<Game::UI::Game::HintZipperAnim>();
    EXPECT_EQ(flights, static_cast<std::size_t>(c.expectedFlights));
    settle();
    const char* stockName = isLight ? "lightHints" : "zipperHints";
    const char* usedKey = isLight ? "usedLightHints" : "usedZipperHints";
    if (c.isTaken) {
        // The one value the hint changed goes through the data front.
        if (c.stock > 0) {
            EXPECT_EQ(common(stockName), std::to_string(c.expectedStock));
        } else {
            EXPECT_EQ(common("coins"), std::to_string(c.expectedCoins));
        }
        EXPECT_EQ(levelValue(usedKey), "1");
        EXPECT_EQ(isLight ? model->getUsedLightHintsCount() : model->getUsedZipperHintsCount(), 1);
    } else {
        EXPECT_EQ(isLight ? model->getUsedLightHintsCount() : model->getUsedZipperHintsCount(), 0);
        EXPECT_EQ(levelValue(usedKey), "0");
    }
    // The flights land and open their letters, each worth its experience.
    host.runFor(3.0f, frameTime);
    EXPECT_EQ(openedCellsCount(), c.expectedFlights);
    EXPECT_FALSE(game->hasHintFlightsUnderWay());
}

INSTANTIATE_TEST_SUITE_P(
    States, GameHintsStock,
    ::testing::Values(StockCase{"LightFromStock", GameHints::lightPath, 2, 1000, true, 1000, 1, 1},
                      StockCase{"LightBought", GameHints::lightPath, 0, 1000, true, 900, 0, 1},
                      StockCase{"LightShort", GameHints::lightPath, 0, 99, false, 99, 0, 0},
                      StockCase{"ZipperFromStock", GameHints::zipperPath, 1, 1000, true, 1000, 0, 3},
                      StockCase{"ZipperBought", GameHints::zipperPath, 0, 1000, true, 700, 0, 3},
                      StockCase{"ZipperShort", GameHints::zipperPath, 0, 299, false, 299, 0, 0}),
    [](const ::testing::TestParamInfo<StockCase>& caseInfo) { return std::string(caseInfo.param.name); });

// The shop a hint opens for want of coins says so above its list until it closes; opened from
// the coin panel it gives no such reason.
TEST_F(GameHints, TheShopAHintOpensForWantOfCoinsSaysWhyAndThePanelsShopDoesNot) {
    prepareLevel();
    model->setCoinsCount(0);
    enter();
    auto* shop = sceneBoard->getShopScreen();
    ASSERT_TRUE(shop);
    click(lightPath);
    runSettledFor(1.0f);
    ASSERT_TRUE(shop->getIsOpened());
    EXPECT_TRUE(shop->getIsOpeningNoteShown());
    EXPECT_EQ(shop->getParts().uiTextOpeningNote->getText(),
              Game::Managers::Localization::Manager::getInstance()->getText("shop.hintNeedsCoins"));
    shop->onButtonBackClicked();
    runSettledFor(1.0f);
    ASSERT_FALSE(shop->getIsOpened());
    click("Canvas/ShopControlPanel/ButtonShop");
    runSettledFor(1.0f);
    ASSERT_TRUE(shop->getIsOpened());
    EXPECT_FALSE(shop->getIsOpeningNoteShown());
}

// Where no advertisement is ever offered the advertised light is off, not greyed: it keeps
// taking taps, and each says that there is no video.
TEST_F(GameHints, WithoutAdvertisementsTheAdvertisedLightIsOffAndEveryTapSaysSo) {
    prepareLevel();
    enter();
    auto* advertised = buttons->getLightForAdvertising();
    ASSERT_FALSE(Game::Managers::Advertisement::Manager::getInstance()->getIsOffered());
    EXPECT_TRUE(advertised->getIsStateAdvertisingNotReady());
    EXPECT_TRUE(advertised->getIsOffLook());
    for (int tap = 0; tap < 2; ++tap) {
        click(advertisedPath);
        host.runFor(0.3f, frameTime);
        auto banner = driver.find("Canvas/Banner/Text");
        ASSERT_TRUE(banner);
        EXPECT_EQ(banner->getComponent<Engine::UI::Text>()->getText(),
                  Game::Managers::Localization::Manager::getInstance()->getText("advertising.unavailable"))
            << tap;
        EXPECT_TRUE(advertised->getIsOffLook());
        EXPECT_EQ(openedCellsCount(), 0);
        host.runFor(3.0f, frameTime);
    }
}

// The zipper's fliers come from different edges: two for two closed cells, three for five.
TEST_F(GameHints, TheZipperSendsOneFlierPerClosedCellUpToThreeEachFromItsOwnEdge) {
    prepareLevel();
    enter();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int closed = grid->getClosedCellsCount();
        EXPECT_EQ(closed, round == 0 ? 5 : 2);
        click(zipperPath);
        // The second zipper opens the last cells: its unit is the victory's, which pays the
        // victory's coins and starts the next level's counts.
        const bool isWinning = round == 1;
        EXPECT_EQ(game->getIsVictoryLocked(), isWinning);
        EXPECT_EQ(model->getUsedZipperHintsCount(), isWinning ? 0 : round + 1);
        EXPECT_EQ(model->getCoinsCount(), 700 - 300 * round + (isWinning ? Game::Constants::coinsCountForVictory : 0));
        auto fliers = host.world().findObjectsOfType<Game::UI::Game::HintZipperAnim>();
        ASSERT_EQ(fliers.size(), static_cast<std::size_t>(std::min(closed, 3)));
        std::set<std::pair<float, float>> starts;
        std::set<const CrosswordCell*> targets;
        for (const auto& flier : fliers) {
            EXPECT_TRUE(flier->getIsFlying());
            starts.insert({flier->getCurve().p1.x, flier->getCurve().p1.y});
            targets.insert(flier->getUICell());
        }
        EXPECT_EQ(starts.size(), fliers.size());
        EXPECT_EQ(targets.size(), fliers.size());
        EXPECT_TRUE(game->hasHintFlightsUnderWay());
        host.runFor(3.0f, frameTime);
        EXPECT_FALSE(game->hasHintFlightsUnderWay());
    }
    // The zippers opened the whole crossword; "eat" is left unfound, so the offer comes first.
    EXPECT_TRUE(passOfferIfShown(driver));
    ASSERT_TRUE(runUntilActive("Victory"));
}

// The hammer costs nothing until it lands: cancelled it costs nothing and a stocked one gets
// its count back; landed on a closed cell it pays and opens it.
TEST_F(GameHints, TheHammerPaysOnlyAtTheCellAndACancelledOneCostsNothing) {
    prepareLevel();
    model->setCoinsCount(250);
    model->setHintHammerCount(1);
    enter();
    auto* hammer = buttons->getHammer();
    auto* darkness = sceneBoard->getDarknessScreenHintHammer();
    click(hammerPath);
    EXPECT_TRUE(game->getIsHammerActive());
    EXPECT_TRUE(darkness->object()->isActiveSelf());
    // Its shade darkens the grid and the ring as it does the top bar; the hammer stays lit to cancel.
    auto shade = darkness->getShade();
    ASSERT_TRUE(shade);
    EXPECT_TRUE(shade->isActiveSelf());
    EXPECT_GT(shade->getSiblingIndex(), sceneBoard->getCrossword()->object()->getSiblingIndex());
    EXPECT_GT(shade->getSiblingIndex(), sceneBoard->getLetters()->object()->getSiblingIndex());
    EXPECT_LT(shade->getSiblingIndex(), hammer->object()->getSiblingIndex());
    host.runFor(0.5f, frameTime);
    EXPECT_TRUE(sceneBoard->getHintWindow()->object()->isActiveInHierarchy());
    EXPECT_EQ(sceneBoard->getHintWindow()->getUITextDescription()->getText(), "Press the cell you want to open.");
    EXPECT_EQ(hammer->getCount(), 0);
    click(hammerPath);
    EXPECT_FALSE(game->getIsHammerActive());
    EXPECT_FALSE(darkness->object()->isActiveSelf());
    EXPECT_FALSE(shade->isActiveSelf());
    EXPECT_EQ(hammer->getCount(), 1);
    EXPECT_EQ(model->getHintHammerCount(), 1);

    model->setHintHammerCount(0);
    hammer->setCount(0);
    click(hammerPath);
    ASSERT_TRUE(game->getIsHammerActive());
    EXPECT_EQ(model->getCoinsCount(), 250);
    click(hammerPath);
    EXPECT_EQ(model->getCoinsCount(), 250);
    EXPECT_EQ(model->getUsedHammerHintsCount(), 0);

    click(hammerPath);
    const CrosswordCell* target = closedCell();
    ASSERT_TRUE(target);
    clickCell(*target);
    EXPECT_FALSE(game->getIsHammerActive());
    EXPECT_FALSE(hammer->getIsCancelState());
    EXPECT_FALSE(darkness->object()->isActiveSelf());
    EXPECT_EQ(model->getCoinsCount(), 50);
    EXPECT_EQ(model->getUsedHammerHintsCount(), 1);
    EXPECT_EQ(countOf<Game::UI::Game::HintHammerAnim>(), 1u);
    host.runFor(3.0f, frameTime);
    EXPECT_EQ(target->getState(), CrosswordCellState::opened);
    settle();
    EXPECT_EQ(common("coins"), "50");
    EXPECT_EQ(levelValue("usedHammerHints"), "1");
    EXPECT_EQ(model->getLevelExperienceCount(), 10 * target->getWordsInfosCount());
}

// A hammer on an opened or claimed cell is ignored and stays up; coins gone by
// the time it lands cancel it and open the shop; nothing left to open refuses every hint
// before anything is paid, taken or counted.
TEST_F(GameHints, RefusalsTakeNothing) {
    prepareLevel();
    model->setHintLightCount(5);
    enter();
    auto& provider = installAdvertising();
    provider.makeReady();
    auto* advertised = buttons->getLightForAdvertising();
    ASSERT_TRUE(advertised->getIsStateAdvertisingReady());

    game->check(LetterString("tea"));
    host.runFor(2.0f, frameTime);
    const CrosswordCell* opened = grid->getWordCells(LetterString("tea"))->front();
    ASSERT_EQ(opened->getState(), CrosswordCellState::opened);
    click(lightPath);
    ASSERT_EQ(countOf<Game::UI::Game::HintLightAnim>(), 1u);
    const CrosswordCell* claimed = host.world().findObjectsOfType<Game::UI::Game::HintLightAnim>().front()->getUICell();

    click(hammerPath);
    ASSERT_TRUE(game->getIsHammerActive());
    EXPECT_FALSE(game->useHammer(const_cast<CrosswordCell&>(*opened)));
    clickCell(*claimed);
    EXPECT_TRUE(game->getIsHammerActive());
    EXPECT_EQ(model->getCoinsCount(), 1000);

    // One unclaimed cell is left; the coins go before the hammer lands on it.
    const CrosswordCell* last = closedCell();
    ASSERT_TRUE(last);
    model->setCoinsCount(150);
    TestSupport::LogCapture logs;
    clickCell(*last);
    EXPECT_FALSE(game->getIsHammerActive());
    EXPECT_FALSE(buttons->getHammer()->getIsCancelState());
    EXPECT_TRUE(logs.contains("the shop opens", Engine::Log::Type::info));
    EXPECT_EQ(model->getCoinsCount(), 150);
    EXPECT_EQ(last->getState(), CrosswordCellState::closed);
    EXPECT_EQ(grid->getClosedCellsCount(), 1);

    // The last cell goes to a light hint; the other is still in flight. It solves the level:
    // the victory comes with its unit, with the victory's coins and the next level's counts.
    click(lightPath);
    EXPECT_EQ(grid->getClosedCellsCount(), 0);
    EXPECT_EQ(model->getHintLightCount(), 3);
    EXPECT_TRUE(game->getIsVictoryLocked());
    EXPECT_EQ(model->getUsedLightHintsCount(), 0);
    EXPECT_EQ(model->getCoinsCount(), 150 + Game::Constants::coinsCountForVictory);
    EXPECT_TRUE(game->hasHintFlightsUnderWay());
    model->setHintZipperCount(1);
    buttons->getZipper()->setCount(1);
    click(lightPath);
    click(zipperPath);
    click(advertisedPath);
    host.runFor(0.5f, frameTime);
    EXPECT_EQ(model->getHintLightCount(), 3);
    EXPECT_EQ(buttons->getLight()->getCount(), 3);
    EXPECT_EQ(model->getHintZipperCount(), 1);
    EXPECT_EQ(buttons->getZipper()->getCount(), 1);
    EXPECT_EQ(model->getUsedLightHintsCount(), 0);
    EXPECT_EQ(model->getUsedZipperHintsCount(), 0);
    EXPECT_EQ(provider.shows(), 0u);
    EXPECT_TRUE(advertised->getIsStateAdvertisingReady());
    EXPECT_EQ(model->getCoinsCount(), 150 + Game::Constants::coinsCountForVictory);
}

// A window over the play and the victory shut the hint buttons.
TEST_F(GameHints, TapsUnderAHintInputLockOrAfterTheVictoryDoNothing) {
    prepareLevel();
    model->setHintLightCount(2);
    enter();
    game->addHintInputLock();
    EXPECT_FALSE(game->checkIsHintInputAllowed());
    click(lightPath);
    click(hammerPath);
    EXPECT_FALSE(game->getIsHammerActive());
    EXPECT_EQ(model->getHintLightCount(), 2);
    EXPECT_EQ(buttons->getLight()->getCount(), 2);
    game->removeHintInputLock();
    EXPECT_TRUE(game->checkIsHintInputAllowed());

    click(hammerPath);
    ASSERT_TRUE(game->getIsHammerActive());
    game->prepareSaveVictory();
    EXPECT_FALSE(game->checkIsHintInputAllowed());
    click(lightPath);
    click(zipperPath);
    const CrosswordCell* cell = closedCell();
    ASSERT_TRUE(cell);
    clickCell(*cell);
    EXPECT_EQ(cell->getState(), CrosswordCellState::closed);
    EXPECT_EQ(model->getUsedHammerHintsCount(), 0);
    EXPECT_EQ(model->getHintLightCount(), 2);
    EXPECT_EQ(model->getCoinsCount(), 1000);
    EXPECT_EQ(countOf<Game::UI::Game::HintLightAnim>() + countOf<Game::UI::Game::HintZipperAnim>(), 0u);
}

// Code that must not leave with a paid hint still in the air waits for its cell.
TEST_F(GameHints, AWaitForTheFlightsEndsWhenTheLastCellIsOpened) {
    prepareLevel();
    model->setHintLightCount(1);
    enter();
    auto idle = game->waitHintFlightsAsync();
    EXPECT_TRUE(idle.isDone());
    click(zipperPath);
    auto wait = game->waitHintFlightsAsync();
    EXPECT_FALSE(wait.isDone());
    host.runFor(0.3f, frameTime);
    EXPECT_FALSE(wait.isDone());
    ASSERT_TRUE(host.runUntil([&] { return wait.isDone(); }, frameTime, 300));
    EXPECT_EQ(openedCellsCount(), 3);
    EXPECT_EQ(model->getOpenedLetters().empty() && model->getOpenedWords().empty(), false);
}

struct RewardCase {
    const char* name;
    ShowResult outcome;
    const char* banner;
};

class GameHintsReward : public GameHints, public ::testing::WithParamInterface<RewardCase> {};

// A rewarded light hint: only an advertisement watched to its end opens a letter, stores the
// time of use and starts the next hour; any other ending shows its banner and leaves the
// cooldown alone.
TEST_P(GameHintsReward, OnlyARewardEarnedOpensALetterAndStartsTheHour) {
    const RewardCase& c = GetParam();
    prepareLevel();
    const auto lastUse = model->getLightHintForAdvertisingLastUsedTime();
    enter();
    auto& provider = installAdvertising();
    provider.setOutcome(c.outcome);
    auto* advertised = buttons->getLightForAdvertising();
    EXPECT_TRUE(advertised->getIsStateAdvertisingNotReady());
    provider.makeReady();
    ASSERT_TRUE(advertised->getIsStateAdvertisingReady());
    click(advertisedPath);
    host.runFor(1.0f, frameTime);
    EXPECT_EQ(provider.shows(), 1u);
    const bool isOk = c.outcome == ShowResult::ok;
    EXPECT_EQ(countOf<Game::UI::Game::HintLightAnim>(), isOk ? 1u : 0u);
    settle();
    if (isOk) {
        const auto now = *Game::Types::DateTime::fromTimePoint(Engine::Clock::get().utcNow());
        EXPECT_EQ(common("lightHintForAdvertisingLastUsedTime"), Game::Utils::TimeUtils::toCrossTimeStampString(now));
        EXPECT_EQ(common("lightHintForAdvertisingLastUsedTime"), "2026 12 18 12 0 0");
        EXPECT_TRUE(advertised->getIsStateTimer());
        EXPECT_GE(advertised->getTimerSeconds(), 3598);
        // The reward is no bought or stocked hint.
        EXPECT_EQ(model->getUsedLightHintsCount(), 0);
        EXPECT_EQ(model->getHintLightCount(), 0);
        EXPECT_EQ(model->getCoinsCount(), 1000);
        host.runFor(2.0f, frameTime);
        EXPECT_EQ(openedCellsCount(), 1);
    } else {
        EXPECT_EQ(model->getLightHintForAdvertisingLastUsedTime(), lastUse);
        EXPECT_FALSE(advertised->getIsStateTimer());
        EXPECT_TRUE(advertised->getIsStateAdvertisingNotReady());
        EXPECT_EQ(openedCellsCount(), 0);
        auto banner = driver.find("Canvas/Banner/Text");
        ASSERT_TRUE(banner);
        EXPECT_EQ(banner->getComponent<Engine::UI::Text>()->getText(), c.banner);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Endings, GameHintsReward,
    ::testing::Values(RewardCase{"Ok", ShowResult::ok, ""},
                      RewardCase{"Skipped", ShowResult::skipped, "The video was skipped, so there is no reward this time."},
                      RewardCase{"Failed", ShowResult::other, "There is no video to watch."}),
    [](const ::testing::TestParamInfo<RewardCase>& caseInfo) { return std::string(caseInfo.param.name); });

// A light hint used half an hour ago: the scene starts the button on 30:00, an advertisement
// ready during the countdown changes nothing, and two hours in the background end it.
TEST_F(GameHints, TheSceneStartsTheCooldownFromTheTimeOfUseAndReadinessWaitsForItsEnd) {
    prepareLevel();
    model->setLightHintForAdvertisingLastUsedTime(
        *Game::Types::DateTime::fromTimePoint(Engine::Clock::get().utcNow() - std::chrono::minutes(30)));
    registerGameScenes();
    Game::Utils::SceneUtils::assumeEnteredFrom("MainMenu");
    ASSERT_TRUE(host.world().loadScene("Game"));
    host.step(frameTime);
    game = findOne<GameController>();
    ASSERT_TRUE(game);
    sceneBoard = dynamic_cast<Game::SceneControllers::GameSceneBoard*>(game->getBoard());
    ASSERT_TRUE(sceneBoard);
    auto* advertised = sceneBoard->getHintButtons()->getLightForAdvertising();
    ASSERT_TRUE(advertised->getIsStateTimer());
    auto timer = driver.find(std::string(advertisedPath) + "/CostIconArea/Indent/Timer");
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->getComponent<Engine::UI::Text>()->getText(), "30:00");
    host.runFor(1.0f, frameTime);

    auto& provider = installAdvertising();
    provider.makeReady();
    EXPECT_TRUE(advertised->getIsStateTimer());
    click(advertisedPath);
    EXPECT_EQ(provider.shows(), 0u);
    host.setFocus(false);
    clock.clock().advance(std::chrono::hours(2));
    host.setFocus(true);
    EXPECT_TRUE(advertised->getIsStateAdvertisingReady());
}

// The saves started by the last tap in their files, without a frame: what a kill at once
// would leave.
void flushSaves() {
    for (int round = 0; round < 3; ++round) TestSupport::drainCompletions();
}

std::string fileBytes(const std::filesystem::path& path) {
    Game::Managers::Save::AtomicFile::waitForPendingWrites();
    return TestSupport::readBytes(path);
}

enum class HintTap { lightFromStock, lightBought, hammerOnTheCrossing, zipperBought };

struct UnitCase {
    const char* name;
    HintTap tap;
    int letters;
    const char* paidKey;
    const char* paidValue;
    const char* usedKey;
};

class GameHintsUnit : public GameHints, public ::testing::WithParamInterface<UnitCase> {};

// Paid, counted and its letters opened in one unit at the tap: the files hold all of it while
// the flights are still on their way, and their landing writes nothing more.
TEST_P(GameHintsUnit, AHintIsSavedWholeWithItsLettersBeforeItsFlightLands) {
    const UnitCase& c = GetParam();
    prepareLevel();
    model->setHintLightCount(c.tap == HintTap::lightFromStock ? 2 : 0);
    enter();
    switch (c.tap) {
    case HintTap::lightFromStock:
    case HintTap::lightBought: click(lightPath); break;
    case HintTap::hammerOnTheCrossing: {
        click(hammerPath);
        // "tea" and "ate" cross on their "e".
        const CrosswordCell* crossing = grid->getCell({1, 0});
        ASSERT_TRUE(crossing && crossing->checkWordIntersection());
        clickCell(*crossing);
        break;
    }
    case HintTap::zipperBought: click(zipperPath); break;
    }
    flushSaves();
    ASSERT_TRUE(game->hasHintFlightsUnderWay());
    EXPECT_EQ(openedCellsCount(), 0);
    const auto commonFile = Game::Managers::Save::FileUtils::getFullCommonFileName();
    const auto levelFile = Game::Managers::Save::FileUtils::getFullLevelEnFileName();
    EXPECT_EQ(savedLevelValue(commonFile.filename().string(), c.paidKey), c.paidValue);
    EXPECT_EQ(savedLevelValue(levelFile.filename().string(), c.usedKey), "1");
    EXPECT_EQ(savedLevelValue(levelFile.filename().string(), "experience"), std::to_string(10 * c.letters));
    const auto letters = savedLevelValue(levelFile.filename().string(), "openedLetters");
    ASSERT_TRUE(letters);
    EXPECT_EQ(*letters, model->getOpenedLetters());
    EXPECT_EQ(static_cast<int>(std::count(letters->begin(), letters->end(), '-')), c.letters);
    const std::string common = fileBytes(commonFile);
    const std::string level = fileBytes(levelFile);

    // The landing shows what is saved: the letters, their labels, and no further write.
    host.runFor(3.0f, frameTime);
    settle();
    EXPECT_FALSE(game->hasHintFlightsUnderWay());
    EXPECT_GT(openedCellsCount(), 0);
    EXPECT_EQ(model->getLevelExperienceCount(), 10 * c.letters);
    EXPECT_EQ(fileBytes(commonFile), common);
    EXPECT_EQ(fileBytes(levelFile), level);
}

INSTANTIATE_TEST_SUITE_P(
    Hints, GameHintsUnit,
    ::testing::Values(UnitCase{"LightFromStock", HintTap::lightFromStock, 1, "lightHints", "1", "usedLightHints"},
                      UnitCase{"LightBought", HintTap::lightBought, 1, "coins", "900", "usedLightHints"},
                      // Both words through the cell take its letter.
                      UnitCase{"HammerOnTheCrossing", HintTap::hammerOnTheCrossing, 2, "coins", "800", "usedHammerHints"},
                      // The two ordinary letters and the crossing, whose letter counts under both words.
                      UnitCase{"ZipperBought", HintTap::zipperBought, 4, "coins", "700", "usedZipperHints"}),
    [](const ::testing::TestParamInfo<UnitCase>& caseInfo) { return std::string(caseInfo.param.name); });

// A hint whose letter finishes the level is saved with the victory: the next level, the
// reward and the payment are in the files at the tap, and the scene goes on once it has landed.
TEST_F(GameHints, AHintThatSolvesTheLevelIsSavedWithTheVictory) {
    prepareLevel();
    model->setLevelExperienceCount(25);
    // "tea" open and the "t" of "ate": one closed cell is left, the "a" that starts "ate".
    model->setOpenedWords("0");
    model->setOpenedLetters("1-1");
    model->setCoinsCount(150);
    enter();
    ASSERT_EQ(grid->getClosedCellsCount(), 1);
    click(lightPath);
    flushSaves();
    ASSERT_TRUE(game->hasHintFlightsUnderWay());
    EXPECT_TRUE(game->getIsVictoryLocked());
    const auto levelFile = Game::Managers::Save::FileUtils::getFullLevelEnFileName().filename().string();
    const auto commonFile = Game::Managers::Save::FileUtils::getFullCommonFileName().filename().string();
    EXPECT_EQ(savedLevelValue(levelFile, "number"), std::to_string(levelNumber + 1));
    EXPECT_EQ(savedLevelValue(levelFile, "openedWords"), "");
    EXPECT_EQ(savedLevelValue(levelFile, "openedLetters"), "");
    EXPECT_EQ(savedLevelValue(levelFile, "experience"), "0");
    EXPECT_EQ(savedLevelValue(levelFile, "usedLightHints"), "0");
    // The hint's 100 coins went, the victory's 15 came, with any background gift's.
    EXPECT_EQ(savedLevelValue(commonFile, "coins"), std::to_string(model->getCoinsCount()));
    EXPECT_GE(model->getCoinsCount(), 150 - 100 + 15);
    // The "a" completes "ate": 5 a letter on top of the 25, all of it moved on.
    EXPECT_EQ(savedLevelValue(commonFile, "experience"), std::to_string(model->getExperienceCount()));
    EXPECT_GE(model->getExperienceCount(), 25 + 15);
    EXPECT_EQ(model->getUsedLightHintsCount(), 0);

    // "eat" is left unfound: the offer comes once the letter has landed.
    EXPECT_TRUE(passOfferIfShown(driver));
    EXPECT_EQ(openedCellsCount(), 5);
    ASSERT_TRUE(runUntilActive("Victory"));
}

// A composed word that completes a crossing word saves both in its one unit at once, before
// the grid has shown either.
TEST_F(GameHints, AWordThatCompletesACrossingWordSavesBothWithItsPress) {
    // "tea" across the top, "ate" down from its "a", "eat" across from the "e" of "ate".
    resources.replace("Levels/EN/Pools/8/Common/" + std::to_string(levelNumber) + ".txt",
                      "level\n1\ntae\n5 3\n3\ntea 0 2 0 0\nate 2 2 1 0\neat 2 0 0 0\n0\n");
    prepare("en", levelNumber);
    // The "t" and "e" of "ate" are open; its "e" starts "eat" too.
    model->setOpenedLetters("1-1 1-2 2-0");
    model->setLevelExperienceCount(30);
    enter();
    game->check(LetterString("tea"));
    flushSaves();
    const auto levelFile = Game::Managers::Save::FileUtils::getFullLevelEnFileName().filename().string();
    EXPECT_EQ(savedLevelValue(levelFile, "openedWords"), "0 1");
    // 15 for each word and 10 for the series of two.
    EXPECT_EQ(savedLevelValue(levelFile, "experience"), std::to_string(30 + 15 + 15 + 10));
    EXPECT_EQ(game->getOpenedWords(), (std::vector<LetterString>{LetterString("tea"), LetterString("ate")}));
    EXPECT_FALSE(game->getIsVictoryLocked());
    host.runFor(2.0f, frameTime);
    settle();
    EXPECT_EQ(grid->getOpenedWords().size(), 2u);
    EXPECT_EQ(savedLevelValue(levelFile, "openedWords"), "0 1");
    EXPECT_EQ(model->getLevelExperienceCount(), 70);
}

} // namespace

namespace {

class GameHintsPlayThrough : public GameHints, public ::testing::WithParamInterface<const char*> {};

// Played by taps and drags: a light hint from the stock and a bought zipper open letters
// worth their experience, and the drags finish the level.
TEST_P(GameHintsPlayThrough, ALightFromStockAndABoughtZipperOpenLettersWorthTheirExperience) {
    prepareLevel(GetParam());
    model->setHintLightCount(1);
    enter();
    auto ring = findOne<Game::UI::Game::Letters>();
    ASSERT_TRUE(ring);
    ASSERT_EQ(model->getLevelExperienceCount(), 0);

    click(lightPath);
    auto lights = host.world().findObjectsOfType<Game::UI::Game::HintLightAnim>();
    ASSERT_EQ(lights.size(), 1u);
    const CrosswordCell* lit = lights.front()->getUICell();
    host.runFor(3.0f, frameTime);
    EXPECT_EQ(lit->getState(), CrosswordCellState::opened);
    EXPECT_EQ(model->getLevelExperienceCount(), 10 * lit->getWordsInfosCount());
    EXPECT_EQ(model->getHintLightCount(), 0);
    EXPECT_FALSE(model->getOpenedLetters().empty());

    const int before = model->getLevelExperienceCount();
    click(zipperPath);
    EXPECT_EQ(model->getCoinsCount(), 700);
    EXPECT_EQ(countOf<Game::UI::Game::HintZipperAnim>(), 3u);
    host.runFor(3.0f, frameTime);
    EXPECT_EQ(openedCellsCount(), 4);
    // Each letter is worth 10 at least: more when it finishes a word.
    EXPECT_GE(model->getLevelExperienceCount(), before + 30);
    EXPECT_EQ(grid->getClosedCellsCount(), 1);

    const bool isHiddenWordLeft = !game->getLevel().getAdditionalWords().empty();
    for (const auto& word : game->getLevel().getCrossword().getWords()) {
        TestSupport::dragWord(driver, *ring, word.getWord());
        runSettledFor(1.0f);
        if (host.world().getActiveSceneName() == "Victory") break;
    }
    // The English level's hidden word is left unfound: its offer comes before the victory.
    EXPECT_EQ(passOfferIfShown(driver), isHiddenWordLeft);
    ASSERT_TRUE(runUntilActive("Victory"));
}

INSTANTIATE_TEST_SUITE_P(Languages, GameHintsPlayThrough, ::testing::Values("en", "ru"), TestSupport::LanguageName());

} // namespace

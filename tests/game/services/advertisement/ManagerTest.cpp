#include "services/advertisement/Manager.h"

#include "data/internaldata/Manager.h"
#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "data/localization/Manager.h"
#include "frame/base/utils/SceneUtils.h"
#include "engine/ui/Driver.h"
#include "engine/ui/Text.h"
#include "puzzle/scenecontrollers/Game.h"
#include "puzzle/scenecontrollers/GameSceneHintButtons.h"
#include "puzzle/scenecontrollers/Victory.h"
#include "puzzle/ui/game/crossword/Crossword.h"
#include "puzzle/ui/game/hiddenwords/AcquisitionAdditionalWordsButtons.h"
#include "puzzle/ui/game/hiddenwords/AcquisitionAdditionalWordsWindow.h"
#include "puzzle/ui/game/hints/HintButtonLightForAdvertising.h"
#include "puzzle/ui/game/ring/Letters.h"
#include "support/LogCapture.h"
#include "support/RecordingAnalytics.h"
#include "support/ScriptedMediationService.h"
#include "support/SolveLevel.h"
#include "support/StartUpScenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Game = Korvalin::Lumetria::Game;
using namespace Game::Managers::Advertisement;

TEST(AdvertisementManager, WithoutAProviderEveryInterstitialIsNotInitializedAtOnce) {
    Engine::Host host;
    auto ads = Engine::Object::create("Ads")->addComponent<Manager>();
    EXPECT_EQ(ads->getPreparationInterstitialListCount(), 6u);
    EXPECT_EQ(ads->getPreparationRewardedListCount(), 4u);
    ads->init();
    EXPECT_FALSE(ads->getIsInitialized());

    std::vector<std::pair<InterstitialActionID, ShowResult>> calls;
    ads->showInterstitial(InterstitialActionID::victory, [&](InterstitialActionID id, ShowResult result) {
        calls.emplace_back(id, result);
    });
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], std::make_pair(InterstitialActionID::victory, ShowResult::notInitialized));
    host.step(0.1f);
    EXPECT_EQ(calls.size(), 1u);

    ads->clearPreparationInterstitialEvents();
    ads->clearPreparationRewardedEvents();
    EXPECT_EQ(ads->getPreparationInterstitialListCount(), 6u);
}

// Before any provider has reported, every rewarded placement is not ready and each request
// answers notInitialized once, inside the call; a readiness listener waits until the next
// scene change drops it.
TEST(AdvertisementManager, WithoutAProviderEveryRewardedShowIsNotInitializedAtOnce) {
    Engine::Host host;
    auto ads = Engine::Object::create("Ads")->addComponent<Manager>();
    ads->init();
    std::vector<std::pair<RewardedActionID, ShowResult>> calls;
    int readinessCalls = 0;
    for (RewardedActionID id : allRewardedActionIDs) {
        SCOPED_TRACE(static_cast<int>(id));
        EXPECT_FALSE(ads->getIsShowRewardedReady(id));
        ads->addPreparationRewardedEvent(id, [&](RewardedActionID, bool) { ++readinessCalls; });
        EXPECT_EQ(ads->getPreparationRewardedEventCount(id), 1u);
        const std::size_t before = calls.size();
        ads->showRewarded(id, [&](RewardedActionID answered, ShowResult result) { calls.emplace_back(answered, result); });
        ASSERT_EQ(calls.size(), before + 1);
        EXPECT_EQ(calls.back(), std::make_pair(id, ShowResult::notInitialized));
    }
    EXPECT_FALSE(ads->getIsShowInterstitialReady(InterstitialActionID::victory));
    host.step(0.1f);
    EXPECT_EQ(calls.size(), allRewardedActionIDs.size());
    EXPECT_EQ(readinessCalls, 0);
    ads->clearPreparationRewardedEvents();
    EXPECT_EQ(ads->getPreparationRewardedEventCount(RewardedActionID::lightHint), 0u);
    // A request without a handler is answered to no one.
    ads->showRewarded(RewardedActionID::shop, nullptr);
}

// This desktop build has no mediation service: the start says once that advertisements are
// not available here, and the manager stays not started.
TEST(AdvertisementManager, WithoutAServiceTheStartSaysOnceThatAdvertisementsAreNotAvailable) {
    Engine::Host host;
    Game::Managers::InternalData::Manager model;
    model.setDeploymentType(Game::Managers::InternalData::DeploymentType::temporary);
    auto ads = Engine::Object::create("Ads")->addComponent<Manager>();
    TestSupport::LogCapture logs;
    ads->init();
    host.runFor(3.0f, 1.0f / 60.0f);
    ASSERT_EQ(logs.entries().size(), 1u);
    EXPECT_EQ(logs.entries()[0].message, "Advertisements are not available on this platform");
    EXPECT_EQ(logs.entries()[0].type, Engine::Log::Type::info);
    EXPECT_EQ(ads->getProvider(), nullptr);
    EXPECT_FALSE(ads->getIsInitialized());
    EXPECT_FALSE(ads->getIsOffered());
    EXPECT_FALSE(ads->getIsShowRewardedReady(RewardedActionID::lightHint));
    ShowResult answered = ShowResult::ok;
    ads->showRewarded(RewardedActionID::lightHint, [&](RewardedActionID, ShowResult result) { answered = result; });
    EXPECT_EQ(answered, ShowResult::notInitialized);
}

namespace {

struct LightEndingCase {
    const char* name;
    TestSupport::ScriptedMediationService::Ending ending;
    bool isOpening;
};

// The whole start-up from the loading screen with the scripted service installed as a build
// with one would.
class AdvertisementStartUp : public TestSupport::StartUpScenes {
protected:
    // A returning player on levelNumber goes on from the loading screen to the menu.
    void startReturningPlayerOn(int levelNumber) {
        auto account = game.addAccount("device-abc");
        writeSaved("Login.txt", "deploymentType=temporary\ndeploymentUserID=device-abc\nsupportID=" + account.supportID);
        writeSaved("Common.txt", "languageID=en");
        game.changeDocument(account.userID, [levelNumber](nlohmann::json& d) {
            d["levelEn"]["number"] = levelNumber;
            TestSupport::ServerDouble::passMenuLessons(d);
        });
        start("PreStart");
        service->attach(http.host());
        ads = Manager::getInstance();
        ASSERT_TRUE(ads);
        ads->setMediationService(service, {"scripted-key", TestSupport::scriptedInterstitialUnitID,
                                           TestSupport::scriptedRewardedUnitID});
        ASSERT_TRUE(runUntilActive("MainMenu", 1500));
    }

    // Once the last word is in: the end-of-level offer of the unfound hidden words is passed by
    // its Next; then the victory.
    bool reachVictory(Engine::UI::Driver& driver) {
        std::shared_ptr<Game::UI::Game::AcquisitionAdditionalWordsWindow> offer;
        bool isOfferTapped = false;
        runUntilActive("Victory", 600, [&] {
            if (!offer) offer = findOne<Game::UI::Game::AcquisitionAdditionalWordsWindow>();
            if (!offer || !offer->getIsTimerEnabled() || isOfferTapped) return;
            // Past the show, whose lock takes the taps.
            TestSupport::runSettledFor(http.host(), 1.0f, TestSupport::HttpTestHost::frameTime);
            const auto* next = offer->getParts().uiButtons->getParts().uiButtonNext;
            driver.clickAt(Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(next->object())));
            isOfferTapped = true;
        });
        return http.host().world().getActiveSceneName() == "Victory";
    }

    std::shared_ptr<TestSupport::ScriptedMediationService> service =
        std::make_shared<TestSupport::ScriptedMediationService>();
    Manager* ads = nullptr;
};

class AdvertisementStartUpRoad : public AdvertisementStartUp, public ::testing::WithParamInterface<LightEndingCase> {};

} // namespace

// A returning player on level 11 plays it from the menu by the words of its file; the victory's
// Next shows the victory's interstitial, which is counted once it has ended, and the scene goes
// on to the menu.
TEST_F(AdvertisementStartUp, Level11sVictoryShowsItsInterstitialCountsItAndGoesOn) {
    ASSERT_NO_FATAL_FAILURE(startReturningPlayerOn(11));
    settle(30);
    Engine::UI::Driver driver(http.host());
    ASSERT_TRUE(driver.click("Canvas/buttonPlay"));
    ASSERT_TRUE(runUntilActive("Game"));
    auto& model = *Game::Managers::InternalData::Manager::getInstance();
    ASSERT_EQ(model.getLevelNumber(), 11);
    auto controller = findOne<Game::SceneControllers::Game>();
    auto ring = findOne<Game::UI::Game::Letters>();
    ASSERT_TRUE(controller && ring);
    ASSERT_TRUE(TestSupport::runUntilSettled(
        http.host(), [&] { return controller->getIsLevelLoaded(); }, TestSupport::HttpTestHost::frameTime, 300));
    // Past the scene's show, whose lock takes the taps.
    TestSupport::runSettledFor(http.host(), 1.0f, TestSupport::HttpTestHost::frameTime);
    settle();

    const auto level = TestSupport::readShippedLevel("en", model.getLevelPoolNumber(), 11);
    const auto& words = level.getCrossword().getWords();
    for (std::size_t i = 0; i < words.size(); ++i) {
        TestSupport::traceTiles(driver, *ring, TestSupport::tilesOf(*ring, words[i].getWord()));
        // The ring takes the next word once the opened one has flown to the grid.
        if (i + 1 < words.size()) TestSupport::runSettledFor(http.host(), 1.0f, TestSupport::HttpTestHost::frameTime);
    }
    ASSERT_TRUE(reachVictory(driver));
    EXPECT_EQ(model.getLevelNumber(), 12);
    auto victory = findOne<Game::SceneControllers::Victory>();
    ASSERT_TRUE(victory);
    ASSERT_TRUE(http.runUntil(
        [&] {
            TestSupport::waitForBackgroundWork();
            return victory->getIsSceneShown() && ads->getIsShowInterstitialReady(InterstitialActionID::victory);
        },
        600));
    // Continue comes in after the title, at the latest after its timer.
    TestSupport::runSettledFor(http.host(), Game::SceneControllers::Victory::nextButtonShowTimer + 0.5f,
                               TestSupport::HttpTestHost::frameTime);
    driver.clickAt(Engine::UI::Driver::centreOf(victory->getButtonNext().getRectTransform()));
    ASSERT_TRUE(runUntilActive("MainMenu"));
    const std::string show = "showInterstitial " + TestSupport::scriptedInterstitialUnitID;
    EXPECT_EQ(service->countCalls(show), 1u);
    const auto events = firebase->events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "afterwin_ad_usage"), 1);
    // The unit reloads for the next occasion.
    ASSERT_TRUE(http.runUntil([this] { return ads->getIsShowInterstitialReady(InterstitialActionID::chest); }, 300));
}

// Once its advertisement is ready, the rewarded light hint shows it: watched to its end it
// opens a letter and starts the hour; closed early it says so and opens nothing.
TEST_P(AdvertisementStartUpRoad, TheRewardedLightHintShowsItsAdvertisementAndPaysOnlyForOneWatched) {
    const LightEndingCase& c = GetParam();
    service->setEnding(TestSupport::scriptedRewardedUnitID, c.ending);
    ASSERT_NO_FATAL_FAILURE(startReturningPlayerOn(9));
    EXPECT_EQ(service->countCalls("initialize"), 1u);
    EXPECT_EQ(service->getSdkKey(), "scripted-key");
    Engine::forget(Game::Utils::SceneUtils::loadAsync("Game"));
    ASSERT_TRUE(runUntilActive("Game"));
    // Past the scene's show, whose lock takes the taps.
    TestSupport::runSettledFor(http.host(), 1.0f, TestSupport::HttpTestHost::frameTime);
    settle();
    auto controller = findOne<Game::SceneControllers::Game>();
    ASSERT_TRUE(controller);
    auto* board = controller->getBoard();
    ASSERT_TRUE(board && board->getHintButtons());
    auto* button = board->getHintButtons()->getLightForAdvertising();
    ASSERT_TRUE(button);
    ASSERT_TRUE(http.runUntil([button] { return button->getIsStateAdvertisingReady(); }, 300));
    auto& model = *Game::Managers::InternalData::Manager::getInstance();
    const auto lastUse = model.getLightHintForAdvertisingLastUsedTime();
    auto grid = findOne<Game::UI::Game::Crossword>();
    ASSERT_TRUE(grid);
    const int closedBefore = grid->getClosedCellsCount();

    Engine::UI::Driver driver(http.host());
    ASSERT_TRUE(driver.click("Canvas/lightForAdvertisingHintButton"));
    TestSupport::runSettledFor(http.host(), 3.0f, TestSupport::HttpTestHost::frameTime);
    settle();
    EXPECT_EQ(service->countCalls("showRewarded " + TestSupport::scriptedRewardedUnitID), 1u);
    if (c.isOpening) {
        EXPECT_EQ(grid->getClosedCellsCount(), closedBefore - 1);
        EXPECT_TRUE(button->getIsStateTimer());
        EXPECT_NE(model.getLightHintForAdvertisingLastUsedTime(), lastUse);
    } else {
        EXPECT_EQ(grid->getClosedCellsCount(), closedBefore);
        EXPECT_FALSE(button->getIsStateTimer());
        EXPECT_EQ(model.getLightHintForAdvertisingLastUsedTime(), lastUse);
        auto banner = driver.find("Canvas/Banner/Text");
        ASSERT_TRUE(banner);
        auto* localization = Game::Managers::Localization::Manager::getInstance();
        EXPECT_EQ(banner->getComponent<Engine::UI::Text>()->getText(), localization->getText("advertising.skipped"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Endings, AdvertisementStartUpRoad,
    ::testing::Values(LightEndingCase{"Watched", TestSupport::ScriptedMediationService::Ending::completed, true},
                      LightEndingCase{"ClosedEarly", TestSupport::ScriptedMediationService::Ending::closedEarly, false}),
    [](const ::testing::TestParamInfo<LightEndingCase>& caseInfo) { return std::string(caseInfo.param.name); });

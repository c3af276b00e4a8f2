/*
 * Drives the victory scene frame by frame in a headless host and checks its prize tiles, line
 * layout, title animation, Next button and the scene that follows. Each test goes through open(),
 * which writes prizes and stars into the shared model, loads the scene again and returns the new
 * controller once it has started and is shown. A test that depends on a level, flag or background
 * sets it before open(), so it is in place when the scene loads. Results are then read from the
 * controller, from the recorded analytics events and from the list of activated scenes.
 */
#include "puzzle/scenecontrollers/Victory.h"

#include "data/Constants.h"
#include "data/backgrounds/Manager.h"
#include "data/internaldata/Manager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Driver.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/firebaseanalytics/Manager.h"
#include "support/RecordingAnalytics.h"
#include "support/GameScenes.h"
#include "support/SettingsOverride.h"
#include "ui/UniversalButton.h"
#include "ui/victory/VictoryPrize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Game = Korvalin::Lumetria::Game;
using Game::Enums::Victory::PrizeType;
using VictoryController = Game::SceneControllers::Victory;

namespace {

constexpr float frame = 1.0f / 60.0f;

// The victory scene reached a second time, so its initialiser finishes at once and the test's
// prizes, stars and level are what it shows.
struct VictoryScene : TestSupport::GameScenes {
    // Kept as a member because the analytics manager and the test share it: the manager writes
    // events to it and the test reads them back.
    std::shared_ptr<TestSupport::RecordingFirebaseClient> firebase =
        std::make_shared<TestSupport::RecordingFirebaseClient>();

    // Scenes must be registered before the first load. That load is the throwaway one: its
    // controller only has to start, and every test then loads the scene again through open().
    void SetUp() override {
        registerGameScenes();
        ASSERT_TRUE(host.world().loadScene("Victory"));
        ASSERT_TRUE(host.runUntil(
            [&] {
                TestSupport::waitForBackgroundWork();
                auto controller = findOne<VictoryController>();
                return controller && controller->getIsControllerStarted();
            },
            frame, 900));
        // The recording client goes in before init and before a test taps anything, so events sent
        // from here on can be read back with firebase->events().
        auto* analytics = Game::Managers::FirebaseAnalytics::Manager::getInstance();
        analytics->setClient(firebase);
        analytics->init(1, nullptr);
        host.step(frame);
        host.step(frame);
    }

    Game::Managers::InternalData::Manager& model() { return *Game::Managers::InternalData::Manager::getInstance(); }
    Game::Managers::Backgrounds::Manager& catalogue() { return *Game::Managers::Backgrounds::Manager::getInstance(); }

    // Resets only prizes, stars and the activated list; level number, passed flag and background
    // flag keep their last value, so a loop that varies them must set them before each call.
    std::shared_ptr<VictoryController> open(const std::vector<std::pair<PrizeType, int>>& prizes, int stars = 2) {
        // Added prizes would otherwise pile up on those of an earlier open() in the same test, as
        // several tests call it in a loop.
        model().clearVictoryPrizes();
        for (const auto& [type, count] : prizes) model().addVictoryPrizes(type, count);
        model().setVictoryStarsCount(stars);
        // Cleared before the load, so the list starts with "Victory" itself and then shows what a
        // tap led to.
        activated.clear();
        // Holding the old controller keeps it alive, so the new one cannot reuse its address and
        // the comparison in the wait below can tell them apart.
        auto previous = findOne<VictoryController>();
        // A scene change as a scene makes it, so the scene is not the first of the process.
        Engine::forget(Game::Utils::SceneUtils::loadAsync("Victory"));
        std::shared_ptr<VictoryController> controller;
        // EXPECT is used because gtest's ASSERT macros cannot be used in a function that returns a
        // value. After a timeout the last controller found is returned, possibly null, so the
        // tests assert on it first.
        EXPECT_TRUE(host.runUntil(
            [&] {
                TestSupport::waitForBackgroundWork();
                controller = findOne<VictoryController>();
                // The old controller can still be found while the load runs, and it has already
                // started, so without the comparison the wait could end at once on the wrong
                // scene.
                return controller && controller != previous && controller->getIsControllerStarted() &&
                       controller->getIsSceneShown();
            },
            frame, 60));
        return controller;
    }

    // A real click at the button's centre, so it depends on the button being on screen; callers
    // first let enough time pass for Next to show.
    void tapNext(const VictoryController& controller) {
        Engine::UI::Driver driver(host, frame);
        driver.clickAt(Engine::UI::Driver::centreOf(controller.getButtonNext().getRectTransform()));
    }

};

TEST_F(VictoryScene, CoinsAndHiddenWordsMakeTwoCentredTilesWithTheCoinsOnTheLeft) {
    auto victory = open({{PrizeType::experience, 120}, {PrizeType::coins, 15}, {PrizeType::additionalWords, 4}});
    ASSERT_TRUE(victory);
    const auto& prizes = victory->getPrizes();
    // Three prizes go in and two tiles come out, as experience gets no tile.
    ASSERT_EQ(prizes.size(), 2u);
    EXPECT_EQ(prizes[0]->getParts().uiTextCount->getText(), "x 15");
    EXPECT_EQ(prizes[1]->getParts().uiTextCount->getText(), "x 4");
    const float left = prizes[0]->getPos().x;
    const float right = prizes[1]->getPos().x;
    EXPECT_LT(left, right);
    EXPECT_NEAR(left + right, 0.0f, 1e-3f);
    // Gap 0.119 of the tile's height between them; the row's place frames them by one gap.
    const Engine::Vector2 tile = prizes[0]->getSize();
    const float gap = VictoryController::prizesGapFactor * tile.y;
    // Distance between centres is half a tile, the gap and another half tile. With a tile 100 wide
    // and 100 high the gap is 11.9 and the centres stand 111.9 apart.
    EXPECT_NEAR(right - left, tile.x + gap, 1e-3f);
    // Three gaps in width, one between the tiles and one at each end; in height there is one row,
    // so only the two outer gaps count.
    EXPECT_NEAR(victory->getPlacePrizes().getSize().x, 2.0f * tile.x + 3.0f * gap, 1e-3f);
    EXPECT_NEAR(victory->getPlacePrizes().getSize().y, tile.y + 2.0f * gap, 1e-3f);
    // The experience fills its line instead of a tile.
    EXPECT_EQ(victory->getTextExperience().getText(), "120");
}

TEST_F(VictoryScene, AStarsTournamentAddsAThirdTileWithTheStars) {
    // Hidden words are given with a count of 0 and still take a tile, which is why three are
    // expected and the stars come at index 2.
    auto victory = open({{PrizeType::experience, 10}, {PrizeType::coins, 15}, {PrizeType::additionalWords, 0},
                         {PrizeType::stars, 3}});
    ASSERT_TRUE(victory);
    const auto& prizes = victory->getPrizes();
    ASSERT_EQ(prizes.size(), 3u);
    EXPECT_EQ(prizes[2]->getParts().uiTextCount->getText(), "x 3");
    // With an odd number of tiles the middle one sits on the row's centre and the outer two mirror
    // each other around it.
    EXPECT_NEAR(prizes[1]->getPos().x, 0.0f, 1e-3f);
    EXPECT_NEAR(prizes[0]->getPos().x + prizes[2]->getPos().x, 0.0f, 1e-3f);
    EXPECT_NE(prizes[2]->getParts().uiImageIcon->getSprite(), nullptr);
}

// The row is scaled down only when it would stand more than 0.2188 of the layout's height. A
// 4:3 window keeps the portrait layout, so the row keeps the size it has on the reference screen.
TEST_F(VictoryScene, TheRowKeepsItsShareOfThePortraitLayoutOnAWideScreen) {
    std::vector<float> scales;
    for (int screenHeight : {1920, 1440}) {
        SCOPED_TRACE(screenHeight);
        TestSupport::SettingsOverride screen([&](Engine::Settings& s) { s.screenHeight = screenHeight; });
        auto victory = open({{PrizeType::coins, 15}, {PrizeType::additionalWords, 4}});
        ASSERT_TRUE(victory);
        const float rowHeight = victory->getPlacePrizes().getSize().y;
        // The share is taken from the reference height, not from the window's, so both windows
        // must give the same scale.
        const float share = rowHeight / static_cast<float>(Korvalin::Lumetria::Game::Constants::referenceScreenSize.y);
        // A row over the limit shrinks to exactly the limit: a share of 0.25 against 0.2188 gives
        // a scale of about 0.875. A row under it stays at 1 and is never enlarged.
        const float expected = share > VictoryController::prizesMaxHeightShare ? VictoryController::prizesMaxHeightShare / share : 1.0f;
        EXPECT_NEAR(victory->getLinePrizes().getLocalScale().x, expected, 1e-4f);
        EXPECT_NEAR(victory->getLinePrizes().getLocalScale().y, expected, 1e-4f);
        scales.push_back(victory->getLinePrizes().getLocalScale().x);
    }
    ASSERT_EQ(scales.size(), 2u);
    EXPECT_FLOAT_EQ(scales[0], scales[1]);
}

// The lines of a victory with experience and a tournament's third tile, once every one has
// popped in: on the phone sizes, a wide screen and a very flat one, each line stands on the
// screen and no two overlap, top to bottom in their order.
TEST_F(VictoryScene, TheLinesStandApartOnEveryScreenShape) {
    struct Screen {
        int width;
        int height;
    };
    for (const Screen screen : {Screen{540, 960}, Screen{1080, 1920}, Screen{1920, 1080}, Screen{4096, 512}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        TestSupport::SettingsOverride size([&](Engine::Settings& s) {
            s.screenWidth = screen.width;
            s.screenHeight = screen.height;
        });
        auto victory = open({{PrizeType::experience, 120}, {PrizeType::coins, 15}, {PrizeType::additionalWords, 4},
                             {PrizeType::stars, 3}});
        ASSERT_TRUE(victory);
        TestSupport::runUntilSettled(host, [&] { return victory->getIsNextButtonShown(); }, frame, 300);
        TestSupport::runSettledFor(host, 1.0f, frame);
        // A hidden line still has corners to measure, so these two checks make sure the button and
        // the experience line are really showing before their places are compared.
        ASSERT_TRUE(victory->getButtonNext().getObject()->isActiveInHierarchy());
        ASSERT_TRUE(victory->getExperience().getObject()->isActiveInHierarchy());

        // The order of the entries is part of the check, since each line is compared with the one
        // before it; the name only labels a failure.
        struct Line {
            const char* name;
            const Engine::UI::RectTransform* rect;
        };
        const Line lines[] = {{"title", &victory->getPlaceTitle()},
                              {"title text", Engine::UI::RectTransform::of(victory->getTextTitle().object())},
                              {"experience", &victory->getExperience()},
                              {"prizes", &victory->getPlacePrizes()},
                              {"next", &victory->getButtonNext().getRectTransform()}};
        // Starts at the screen's top edge, so the first line is held to the screen by the same
        // comparison that holds later lines below their predecessor.
        float previousBottom = static_cast<float>(screen.height);
        for (const Line& line : lines) {
            SCOPED_TRACE(line.name);
            const auto corners = line.rect->getWorldCorners();
            float bottom = corners[0].y;
            float top = corners[0].y;
            for (const auto& corner : corners) {
                bottom = std::min(bottom, corner.y);
                top = std::max(top, corner.y);
                EXPECT_GE(corner.x, -0.5f);
                EXPECT_LE(corner.x, static_cast<float>(screen.width) + 0.5f);
            }
            // A line collapsed to no height would pass the overlap check without showing anything.
            EXPECT_GT(top - bottom, 0.0f);
            // Half a pixel is allowed for rounding: if the line above ends at 800, this one may
            // reach up to 800.5.
            EXPECT_LE(top, previousBottom + 0.5f);
            EXPECT_GE(bottom, -0.5f);
            previousBottom = bottom;
        }
    }
}

TEST_F(VictoryScene, TwoStarsPlayTheirAppearingThenLoopTheirIdleAndShowNext) {
    auto victory = open({{PrizeType::coins, 15}, {PrizeType::additionalWords, 4}}, 2);
    ASSERT_TRUE(victory);
    auto entry = victory->getSkeletonTitle().getCurrent(0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->getAnimationName(), "2StarAppearing");
    EXPECT_FALSE(entry->getLoop());
    EXPECT_FALSE(victory->getIsNextButtonShown());
    TestSupport::runUntilSettled(host, [&] { return victory->getIsNextButtonShown(); }, frame, 200);
    // The track is asked again, because the entry held above belongs to the appearing animation
    // and the idle is a new one.
    auto idle = victory->getSkeletonTitle().getCurrent(0);
    ASSERT_TRUE(idle);
    EXPECT_EQ(idle->getAnimationName(), "2StartIdle");
    EXPECT_TRUE(idle->getLoop());
    // Shown by the title, well before the 3 s of the timer.
    EXPECT_TRUE(victory->getButtonNext().getObject()->isActiveInHierarchy());
    // Two more seconds show that the idle stays on the track.
    TestSupport::runSettledFor(host, 2.0f, frame);
    EXPECT_EQ(victory->getSkeletonTitle().getCurrent(0)->getAnimationName(), "2StartIdle");
}

TEST_F(VictoryScene, NextShowsAfterThreeSecondsWhenTheTitleNeverEnds) {
    auto victory = open({{PrizeType::coins, 15}, {PrizeType::additionalWords, 4}}, 3);
    ASSERT_TRUE(victory);
    // A title that never completes.
    victory->getSkeletonTitle().clearTrack(0);
    // The two waits stand on either side of the 3 s timer: at 2.9 s Next must still be hidden, at
    // 3.1 s it must be there.
    TestSupport::runSettledFor(host, 2.9f, frame);
    EXPECT_FALSE(victory->getIsNextButtonShown());
    EXPECT_FALSE(victory->getButtonNext().getObject()->isActiveInHierarchy());
    TestSupport::runSettledFor(host, 0.2f, frame);
    EXPECT_TRUE(victory->getIsNextButtonShown());
    EXPECT_TRUE(victory->getButtonNext().getObject()->isActiveInHierarchy());
}

// With the level won (the number already on the next one) and the passed flag, whether Next
// asks for the interstitial, which is counted whatever its outcome.
TEST_F(VictoryScene, NextShowsTheInterstitialByTheLevelRuleAndCountsItsOutcome) {
    struct Case {
        int levelNumber;
        bool isLevelsPassed;
        bool isShown;
    };
    // A number of 12 means level 11 has just been won. The neighbours 11, 13 and 21 expect no ad
    // around 12 and 22, and the last case shows that the passed flag brings one at level 5.
    for (const Case& c : {Case{11, false, false}, Case{12, false, true}, Case{13, false, false}, Case{21, false, false},
                          Case{22, false, true}, Case{5, true, true}}) {
        SCOPED_TRACE(c.levelNumber);
        // The recorder lives through all the cases, so an event left from level 12 would make
        // level 13 look counted.
        firebase->clearEvents();
        model().setLevelNumber(c.levelNumber);
        model().setIsLevelsPassed(c.isLevelsPassed);
        // With a background due, Next would lead to "Backgrounds" and the wait for "MainMenu"
        // below would fail.
        catalogue().setIsNeedChangeBackground(false);
        auto victory = open({{PrizeType::coins, 15}, {PrizeType::additionalWords, 4}});
        ASSERT_TRUE(victory);
        // Past the 3 s timer, so Next is there to tap however the title's animation goes.
        TestSupport::runSettledFor(host, 3.1f, frame);
        tapNext(*victory);
        ASSERT_TRUE(runUntilActive("MainMenu", 120));
        const auto events = firebase->events();
        const bool isCounted = std::find(events.begin(), events.end(), "afterwin_ad_usage") != events.end();
        EXPECT_EQ(isCounted, c.isShown);
    }
}

TEST_F(VictoryScene, NextGoesToBackgroundsWhenABackgroundIsDueElseToTheMainMenuOnceForTwoTaps) {
    for (bool isNeedChangeBackground : {true, false}) {
        SCOPED_TRACE(isNeedChangeBackground);
        model().setLevelNumber(3);
        model().setIsLevelsPassed(false);
        catalogue().setIsNeedChangeBackground(isNeedChangeBackground);
        auto victory = open({{PrizeType::coins, 15}, {PrizeType::additionalWords, 4}});
        ASSERT_TRUE(victory);
        TestSupport::runSettledFor(host, 3.1f, frame);
        tapNext(*victory);
        // The second tap comes before the wait for the next scene; it must not start another
        // change.
        tapNext(*victory);
        const std::string next = isNeedChangeBackground ? "Backgrounds" : "MainMenu";
        ASSERT_TRUE(runUntilActive(next, 120));
        TestSupport::runSettledFor(host, 0.5f, frame);
        // An exact match of the whole list, so a scene activated twice or an extra one in between
        // fails here.
        EXPECT_EQ(activated, (std::vector<std::string>{"Victory", next}));
        // The test's pointer keeps the controller alive after its scene is gone, so its count can
        // still be read.
        EXPECT_EQ(victory->getSceneChangesCount(), 1);
        if (isNeedChangeBackground) {
            EXPECT_NE(catalogue().getNextBackgroundSprite(), nullptr);
        }
    }
}

} // namespace

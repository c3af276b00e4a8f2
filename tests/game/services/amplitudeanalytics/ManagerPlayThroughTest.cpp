/*
 * Plays the game through its screen from the loading scene on and compares what two recording
 * analytics clients received with the player's state in the internal data model. Both tests take
 * the same path: start, run frames until a scene is active, drop the events gathered so far, act,
 * let the scene settle, then compare. The recordings pile up, so each forgetEvents call sets the
 * point from which the next exact comparison counts. Later steps use pointers and scenes obtained
 * by earlier ones, which is why those steps are ASSERTs that end the test.
 */
#include "services/amplitudeanalytics/Manager.h"

#include "data/Constants.h"
#include "data/internaldata/Manager.h"
#include "frame/base/utils/SceneUtils.h"
#include "engine/ui/Driver.h"
#include "puzzle/scenecontrollers/Game.h"
#include "puzzle/ui/game/hiddenwords/AcquisitionAdditionalWordsButtons.h"
#include "puzzle/ui/game/hiddenwords/AcquisitionAdditionalWordsWindow.h"
#include "puzzle/ui/game/ring/Letters.h"
#include "puzzle/ui/tutorial/Controller.h"
#include "puzzle/ui/tutorial/Hand.h"
#include "puzzle/ui/tutorial/Screen.h"
#include "puzzle/ui/tutorial/levels/Level1.h"
#include "support/SolveLevel.h"
#include "support/StartUpScenes.h"
#include "ui/UniversalButton.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using GameController = Game::SceneControllers::Game;
using Korvalin::Common::LetterString;
using Properties = TestSupport::RecordingAmplitudeClient::Properties;

// The whole game from its loading screen, with both analytics clients recording, played by
// taps and drags on the screen.
class AnalyticsPlayThrough : public TestSupport::StartUpScenes {
protected:
    // Dereferences the instance unchecked, so the tests call it only once start has brought a
    // scene up.
    Game::Managers::InternalData::Manager& model() { return *Game::Managers::InternalData::Manager::getInstance(); }

    // The amplitude recorder keeps three separate lists of its calls. They are cleared together,
    // because the tests read events[0] and the whole calls list as the outcome of the last action
    // alone.
    void forgetEvents() {
        amplitude->calls.clear();
        amplitude->names.clear();
        amplitude->events.clear();
        firebase->clearEvents();
    }

    // Once the last word is in: the end-of-level offer of the unfound hidden words is passed by
    // its Next; then the victory.
    bool reachVictory() {
        std::shared_ptr<Game::UI::Game::AcquisitionAdditionalWordsWindow> offer;
        runUntilActive("Victory", 600, [&] {
            // The callback runs again and again while the wait lasts, so the search is repeated
            // until the window exists and its result is then kept.
            if (!offer) offer = findOne<Game::UI::Game::AcquisitionAdditionalWordsWindow>();
            // Nothing is tapped until the window's timer is enabled, and offerTapped_ limits the
            // test to one tap even though the callback goes on being called until the scene
            // changes.
            if (!offer || !offer->getIsTimerEnabled() || offerTapped_) return;
            // Past the show, whose lock takes the taps.
            TestSupport::runSettledFor(http.host(), 1.0f, TestSupport::HttpTestHost::frameTime);
            const auto* next = offer->getParts().uiButtons->getParts().uiButtonNext;
            driver.clickAt(Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(next->object())));
            offerTapped_ = true;
        });
        // Read afresh from the world, so running into the limit of 600 without a victory gives
        // false.
        return http.host().world().getActiveSceneName() == "Victory";
    }

    // The http member comes from the base fixture, which is constructed before this member, so its
    // host can be used in the initialiser.
    Engine::UI::Driver driver{http.host()};
    bool offerTapped_ = false;
};

// A new player online: the first level comes with its lesson, whose hand demonstrates a word
// on the lifted ring. The player traces that word after the hand, then the others; the victory
// is counted once by each client with the level's values.
TEST_F(AnalyticsPlayThrough, ANewPlayerFollowsTheFirstLessonAndTheWonLevelIsCountedByBothClients) {
    start("PreStart");
    ASSERT_TRUE(runUntilActive("Game", 1500));
    // The pointer is checked before it is followed. The new-user flag is a precondition: the
    // start-up events expected below are those of a first launch.
    ASSERT_TRUE(model().getLoginData() && model().getLoginData()->getIsNewUser());
    const std::string user = std::to_string(model().getLoginData()->getUserID());
    // Order matters here: the client is initialised with the user's ID before either event goes
    // out, since the manager sends nothing until it is initialised.
    EXPECT_EQ(amplitude->calls, (std::vector<std::string>{"init " + user, "Launch first time", "Session start count=1"}));
    EXPECT_EQ(firebase->events(), std::vector<std::string>{"first_session_start"});
    // Start-up events are dropped so that the exact lists after the victory hold only what the
    // level caused.
    forgetEvents();
    ASSERT_EQ(model().getLevelNumber(), 1);
    // Baseline for the coins the level pays; it has to be read before the first word is traced.
    const int coinsBefore = model().getCoinsCount();

    auto controller = findOne<GameController>();
    auto ring = findOne<Game::UI::Game::Letters>();
    auto tutorial = findOne<Game::UI::Tutorial::Controller>();
    ASSERT_TRUE(controller && ring && tutorial);
    // The active Game scene does not yet mean a loaded level, and the lesson and the crossword
    // words are needed next.
    ASSERT_TRUE(TestSupport::runUntilSettled(
        http.host(), [&] { return controller->getIsLevelLoaded(); }, TestSupport::HttpTestHost::frameTime, 300));
    // The cast gives null for a different lesson as well as for none, so the next line checks
    // both.
    auto* lesson = dynamic_cast<Game::UI::Tutorial::Levels::Level1*>(tutorial->getMainTutorialLevel());
    ASSERT_TRUE(lesson);
    // The hand starts over the ring once the lesson has shown.
    Game::UI::Tutorial::Hand* hand = lesson->getHand();
    ASSERT_TRUE(hand);
    ASSERT_TRUE(http.runUntil([&] { return hand->getAnimVisibilityState() == Game::Enums::UI::Anim::VisibilityState::shown; },
                              300));
    EXPECT_TRUE(tutorial->getScreen()->getIsInputCaptured());
    const auto& shown = hand->getUILetters();
    ASSERT_FALSE(shown.empty());
    // The word is gathered before the trace because finishing it ends the lesson: the main
    // tutorial level is null afterwards. From then on only this string is used, not lesson, hand
    // or shown.
    std::string demonstrated;
    for (const auto* tile : shown) demonstrated += tile->getLetter();
    TestSupport::traceTiles(driver, *ring, {shown.begin(), shown.end()});
    TestSupport::runSettledFor(http.host(), 1.0f, TestSupport::HttpTestHost::frameTime);
    EXPECT_EQ(tutorial->getMainTutorialLevel(), nullptr);
    EXPECT_FALSE(tutorial->getScreen()->getIsInputCaptured());
    // Exactly one word is open, and it is the demonstrated one, so the loop below can skip it and
    // trace the rest.
    ASSERT_EQ(controller->getOpenedWords(), std::vector<LetterString>{LetterString(demonstrated)});

    const auto& level = controller->getLevel();
    for (const auto& word : level.getCrossword().getWords()) {
        if (word.getWord().toString() == demonstrated) continue;
        TestSupport::traceTiles(driver, *ring, TestSupport::tilesOf(*ring, word.getWord()));
        // With four words the pause is taken at two opened words (2 + 1 < 4) and left out from
        // three on (3 + 1 < 4 is false). The frames after the final word are therefore run by
        // reachVictory, whose callback watches for the offer.
        if (controller->getOpenedWords().size() + 1 < level.getCrossword().getWords().size()) {
            TestSupport::runSettledFor(http.host(), 1.0f, TestSupport::HttpTestHost::frameTime);
        }
    }
    ASSERT_TRUE(reachVictory());
    settle();

    ASSERT_EQ(amplitude->names, std::vector<std::string>{"Level passed"});
    ASSERT_TRUE(amplitude->events[0].properties);
    const Properties& properties = *amplitude->events[0].properties;
    // The size is asserted before properties[5] is read below.
    ASSERT_EQ(properties.size(), 14u);
    // Index 5 is stars_earned, as the order of the full list further down shows. The type is
    // asserted first because std::get throws when the variant holds another one.
    ASSERT_TRUE(std::holds_alternative<int>(properties[5].second));
    const int stars = std::get<int>(properties[5].second);
    // The star count is taken from the event itself, so the list comparison below confirms only
    // its name and place; these bounds are what limits its value.
    EXPECT_GE(stars, 1);
    EXPECT_LE(stars, 3);
    // Every coin the level paid, the victory's own included; no hidden word was traced and no
    // hint or meaning taken.
    const int coins = model().getCoinsCount() - coinsBefore;
    // A separate lower bound, because a level that paid nothing would give 0 on both sides of the
    // gold_earned comparison and still match.
    EXPECT_GE(coins, Game::Constants::coinsCountForVictory);
    // The comparison covers names, order and value types, so text is spelled as std::string to
    // match the alternative the event holds.
    EXPECT_EQ(properties, (Properties{{"number", 1},          {"version", std::string()}, {"language", std::string("en")},
                                      {"mistakes", 0},        {"gold_earned", coins},     {"stars_earned", stars},
                                      {"hid_finded", 0},      {"hint1_used", 0},          {"hint2_used", 0},
                                      {"hint3_used", 0},      {"cross_hint_used", 0},     {"hid_hint_used", 0},
                                      {"cross_ad_used", 0},   {"hid_ad_used", 0}}));
    EXPECT_EQ(firebase->events(), (std::vector<std::string>{"level_en_1_passed", "level_currency_get"}));
}

// A returning player online on level 9, with coins and no light hint in stock: the light hint
// is paid with coins, and the shop opened and closed again without a tap inside.
TEST_F(AnalyticsPlayThrough, ALightHintPaidWithCoinsAndAShopClosedUntouchedAreCountedWithTheirValues) {
    // The account has to exist on the server double before start, since the saved login below
    // names its device and support IDs.
    auto account = game.addAccount("device-abc");
    writeSaved("Login.txt", "deploymentType=temporary\ndeploymentUserID=device-abc\nsupportID=" + account.supportID);
    writeSaved("Common.txt", "languageID=en");
    // Edits the player's document on the server double before the game starts. The level, coins
    // and hint values are asserted from the model after loading, so a document that failed to
    // arrive stops the test early.
    game.changeDocument(account.userID, [](nlohmann::json& d) {
        d["levelEn"]["number"] = 9;
        d["coins"] = 250;
        d["lightHints"] = 0;
        TestSupport::ServerDouble::passMenuLessons(d);
    });
    start("PreStart");
    // A returning player lands in the main menu, unlike the new player above, who goes straight to
    // the level.
    ASSERT_TRUE(runUntilActive("MainMenu", 1500));
    settle(30);
    ASSERT_TRUE(driver.click("Canvas/buttonPlay"));
    ASSERT_TRUE(runUntilActive("Game"));
    TestSupport::runSettledFor(http.host(), 1.0f, TestSupport::HttpTestHost::frameTime);
    settle();
    ASSERT_EQ(model().getLevelNumber(), 9);
    ASSERT_EQ(model().getCoinsCount(), 250);
    ASSERT_EQ(model().getHintLightCount(), 0);
    forgetEvents();

    ASSERT_TRUE(driver.click("Canvas/lightHintButton"));
    settle(20);
    // 250 - 100 = 150: with no hint in stock the price comes out of the coins, and the same 100 is
    // the value in the event.
    EXPECT_EQ(model().getCoinsCount(), 150);
    EXPECT_EQ(amplitude->calls, std::vector<std::string>{"Gold spent level=9 value=100 reason=hint1 tournament=off"});
    ASSERT_EQ(amplitude->events.size(), 1u);
    ASSERT_TRUE(amplitude->events[0].properties);
    // Checks the types that the text form above cannot show: "value=100" would read the same for a
    // number and for a string.
    EXPECT_EQ(*amplitude->events[0].properties, (Properties{{"level", 9},
                                                            {"value", 100},
                                                            {"reason", std::string("hint1")},
                                                            {"tournament", std::string("off")}}));
    EXPECT_EQ(firebase->events(), std::vector<std::string>{"hint1_usage"});
    forgetEvents();

    ASSERT_TRUE(driver.click("Canvas/ShopControlPanel/ButtonShop"));
    TestSupport::runSettledFor(http.host(), 1.0f, TestSupport::HttpTestHost::frameTime);
    // Opening the shop sends nothing. The event goes out on closing, despite its name, because its
    // counters describe the whole visit.
    EXPECT_TRUE(amplitude->events.empty());
    ASSERT_TRUE(driver.click("Canvas/ShopScreen/ButtonBack"));
    TestSupport::runSettledFor(http.host(), 1.0f, TestSupport::HttpTestHost::frameTime);
    // On failure the recorded calls are printed, showing which extra events came or that none did.
    ASSERT_EQ(amplitude->events.size(), 1u) << ::testing::PrintToString(amplitude->calls);
    EXPECT_EQ(amplitude->events[0].name, "Shop Open");
    ASSERT_TRUE(amplitude->events[0].properties);
    // The scene is the one the shop was opened over, and the four counters stay at zero because
    // nothing inside was tapped.
    EXPECT_EQ(*amplitude->events[0].properties, (Properties{{"scene", std::string("Game")},
                                                            {"ad_product_take", 0},
                                                            {"ad_product_get", 0},
                                                            {"in_app_purchase_press", 0},
                                                            {"in_app_purchase_get", 0}}));
    EXPECT_TRUE(firebase->events().empty());
}

} // namespace

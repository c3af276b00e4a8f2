/*
 * Exercises the analytics manager against a recording client that keeps the set-up steps and event
 * names it receives, so the tests can compare them as plain strings. A table pairs manager calls
 * with the event name each must produce, and the tests replay it before the start-up, while the
 * dependency check is held, after it succeeded and after it failed. The host is stepped by hand,
 * and the start-up's answer reaches the callback only in a frame, so the list of outcomes is
 * compared before and after a step. Events sent while the manager is not initialised are dropped,
 * not queued.
 */
#include "services/firebaseanalytics/Manager.h"

#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "support/LogCapture.h"
#include "support/RecordingAnalytics.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Game = Korvalin::Lumetria::Game;
using Game::Managers::FirebaseAnalytics::Manager;
using Recording = TestSupport::RecordingFirebaseClient;
using Status = Recording::DependencyStatus;

namespace {

constexpr float frame = 1.0f / 60.0f;
constexpr const char* dependencyError = "could not resolve all of the analytics client's dependencies";

// Holds one manager call and the exact event name it must log. The name also labels the row in a
// failure message through SCOPED_TRACE.
struct Case {
    std::function<void(Manager&)> send;
    std::string name;
};

// The table is built on the first call and shared afterwards. Its second and third rows expect the
// same name for levels 12 and 1, because with a true flag the word fake stands where the level
// number would be; with false the number appears, as in level_en_12_passed.
const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {[](Manager& m) { m.levelPassed("en", 12, false); }, "level_en_12_passed"},
        {[](Manager& m) { m.levelPassed("ru", 12, true); }, "level_ru_fake_passed"},
        {[](Manager& m) { m.levelPassed("ru", 1, true); }, "level_ru_fake_passed"},
        {[](Manager& m) { m.backgroundOpened(7); }, "bg_7_open"},
        {[](Manager& m) { m.registered(); }, "first_session_start"},
        {[](Manager& m) { m.loggedIn(); }, "session_start"},
        {[](Manager& m) { m.lightHintUsed(); }, "hint1_usage"},
        {[](Manager& m) { m.hammerHintUsed(); }, "hint2_usage"},
        {[](Manager& m) { m.zipperHintUsed(); }, "hint3_usage"},
        {[](Manager& m) { m.crosswordWordDescsOpened(); }, "cross_meaning_usage"},
        {[](Manager& m) { m.additionalWordDescsOpened(); }, "hidden_meaning_usage"},
        {[](Manager& m) { m.additionalWordsBought(); }, "hidden_buy_usage"},
        {[](Manager& m) { m.shopProductPurchased(); }, "in_app_purchase"},
        {[](Manager& m) { m.lightHintAdvertisementWatched(); }, "hint_ad_usage"},
        {[](Manager& m) { m.crosswordWordDescriptionAdvertisementWatched(); }, "cros_meaning_ad_usage"},
        {[](Manager& m) { m.additionalWordDescriptionAdvertisementWatched(); }, "hid_meaning_ad_usage"},
        {[](Manager& m) { m.victoryAdvertisementWatched(); }, "afterwin_ad_usage"},
        {[](Manager& m) { m.additionalWordGiftReceived(); }, "hid_prize_ad_usage"},
        {[](Manager& m) { m.dailyWordGiftReceived(); }, "daily_prize_ad_usage"},
        {[](Manager& m) { m.starChestGiftReceived(); }, "chest_prize_ad_usage"},
        {[](Manager& m) { m.backgroundGiftReceived(); }, "bg_prize_ad_usage"},
        {[](Manager& m) { m.levelCoinsReceived(); }, "level_currency_get"},
        {[](Manager& m) { m.starChestCoinsReceived(); }, "chest_currency_get"},
        {[](Manager& m) { m.dailyWordCoinsReceived(); }, "daily_currency_get"},
        {[](Manager& m) { m.backgroundCoinsReceived(); }, "bg_currency_get"},
    };
    return all;
}

void sendAll(Manager& analytics) {
    for (const auto& c : cases()) c.send(analytics);
}

class FirebaseAnalyticsManager : public ::testing::Test {
protected:
    void init(int userID) {
        // Answers are appended rather than kept in a flag, so a callback that came twice would
        // show as a second entry.
        analytics->init(userID, [this](bool isSuccessed) { outcomes.push_back(isSuccessed); });
    }
    void steps(int count) {
        for (int i = 0; i < count; ++i) host.step(frame);
    }

    // Members are built in declaration order, so the host exists before the object and its
    // component are created.
    Engine::Host host;
    std::shared_ptr<Manager> analytics = Engine::Object::create("Firebase")->addComponent<Manager>();
    std::shared_ptr<Recording> client = std::make_shared<Recording>();
    std::vector<bool> outcomes;
};

} // namespace

TEST_F(FirebaseAnalyticsManager, EveryOperationLogsItsEventOnceTheStartUpSucceeded) {
    analytics->setClient(client);
    init(7);
    // The client answers the check without being told to here, but the callback still comes
    // through a frame.
    steps(1);
    ASSERT_EQ(outcomes, std::vector<bool>{true});
    for (const auto& c : cases()) {
        SCOPED_TRACE(c.name);
        // Clearing before each call makes the comparison cover this row alone: one call, exactly
        // one event.
        client->clearEvents();
        c.send(*analytics);
        EXPECT_EQ(client->events(), std::vector<std::string>{c.name});
    }
}

TEST_F(FirebaseAnalyticsManager, AFollowedCatalogueReportsEveryOpenedBackgroundWhileTheManagerLives) {
    analytics->setClient(client);
    init(7);
    steps(1);
    Game::Managers::Backgrounds::Manager catalogue;
    analytics->followBackgrounds(catalogue);
    catalogue.getBackgroundOpenedSignal().emit(6);
    EXPECT_EQ(client->events(), std::vector<std::string>{"bg_6_open"});
    // The fixture still holds the component through its shared pointer, so it is the destruction
    // of the object that must end the subscription, not the release of the last reference.
    Engine::Object::destroy(analytics->getObject());
    steps(1);
    catalogue.getBackgroundOpenedSignal().emit(7);
    EXPECT_EQ(client->events(), std::vector<std::string>{"bg_6_open"});
}

TEST_F(FirebaseAnalyticsManager, AHeldCheckDropsEventsAndTheCallbackComesOnceInTheFirstFrameAfterItEnded) {
    TestSupport::LogCapture log;
    // With no answer prepared, the client holds the check until complete is called.
    client->answer.reset();
    analytics->setClient(client);
    steps(1);
    sendAll(*analytics);
    init(4021);
    ASSERT_TRUE(client->getIsHeld());
    for (int i = 0; i < 30; ++i) {
        sendAll(*analytics);
        steps(1);
    }
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(analytics->getIsWaitInitialization());
    EXPECT_TRUE(client->events().empty());

    client->complete(Status::available);
    // The set-up is finished when complete returns, with no frame in between. It has a fixed
    // order: the check, collection, the user given to init, then the session time-out, where
    // 1800000 ms is 30 minutes.
    EXPECT_EQ(client->setup(), (std::vector<std::string>{"check", "collection on", "user 4021",
                                                         "session time-out 1800000 ms"}));
    // Counted from the moment the worker set it, before the frame reports it.
    EXPECT_TRUE(analytics->getIsInitialized());
    EXPECT_TRUE(outcomes.empty());
    steps(1);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_FALSE(analytics->getIsWaitInitialization());
    steps(100);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_EQ(log.count(Engine::Log::Type::error), 0u);
    analytics->levelPassed("en", 12, false);
    // This is the only event in the list, so the calls made during the hold were not replayed
    // after the success.
    EXPECT_EQ(client->events(), std::vector<std::string>{"level_en_12_passed"});
}

TEST_F(FirebaseAnalyticsManager, AnUnavailableOrFaultedCheckLogsTheErrorAnswersFalseOnceAndDropsEveryEvent) {
    // Each round has its own manager, client and log, so neither a failed state nor a logged error
    // carries over to the next status.
    for (Status status : {Status::unavailable, Status::faulted}) {
        SCOPED_TRACE(static_cast<int>(status));
        TestSupport::LogCapture log;
        auto failing = Engine::Object::create("Failing")->addComponent<Manager>();
        auto held = std::make_shared<Recording>();
        held->answer.reset();
        failing->setClient(held);
        std::vector<bool> answers;
        failing->init(7, [&](bool isSuccessed) { answers.push_back(isSuccessed); });
        steps(3);
        held->complete(status);
        // A failed check ends the set-up there: collection, user and session time-out are not
        // touched.
        EXPECT_EQ(held->setup(), std::vector<std::string>{"check"});
        steps(100);
        EXPECT_EQ(answers, std::vector<bool>{false});
        EXPECT_EQ(log.count(Engine::Log::Type::error), 1u);
        EXPECT_TRUE(log.contains(dependencyError, Engine::Log::Type::error));
        sendAll(*failing);
        EXPECT_TRUE(held->events().empty());
        EXPECT_FALSE(failing->getIsInitialized());
    }
}

TEST_F(FirebaseAnalyticsManager, WithoutAClientTheStartUpAnswersFalseInTheNextFrameWithoutAnError) {
    TestSupport::LogCapture log;
    steps(1);
    init(7);
    // The callback is not called from inside init, even though there is no check to wait for.
    EXPECT_TRUE(outcomes.empty());
    steps(1);
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    steps(100);
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_EQ(log.count(Engine::Log::Type::error), 0u);
    // A client set after the start-up has answered false does not revive it.
    analytics->setClient(client);
    sendAll(*analytics);
    EXPECT_TRUE(client->events().empty());
}

TEST_F(FirebaseAnalyticsManager, NothingIsLoggedBeforeInitAndASecondInitChecksNothing) {
    analytics->setClient(client);
    sendAll(*analytics);
    steps(3);
    EXPECT_TRUE(client->events().empty());
    EXPECT_TRUE(client->setup().empty());
    init(7);
    steps(1);
    // The second call gets no answer and adds nothing to the set-up: there is still one outcome,
    // and four entries are what a single start-up makes.
    init(8);
    steps(2);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_EQ(client->setup().front(), "check");
    EXPECT_EQ(client->setup().size(), 4u);
}

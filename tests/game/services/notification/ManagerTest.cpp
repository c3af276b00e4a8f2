/*
 * Runs the notification manager over a rig with a platform double, a saved game and a clock the
 * test moves, and follows requests from the manager to the platform, the saved id and the
 * callback. Work advances frame by frame, so the tests check in which frame a platform call, a
 * file write or an answer appears. They cover start-ups that fail, the enter-game reminder with
 * its first send and later moves, a restart, competing requests and missing texts. The last test
 * goes through the game's own start-up in two languages and looks up the scheduled texts in the
 * shipped tables.
 */
#include "services/notification/Manager.h"

#include "data/Constants.h"
#include "data/internaldata/Manager.h"
#include "data/notificationlocalization/Manager.h"
#include "data/save/FileUtils.h"
#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "tests/support/CaseNames.h"
#include "tests/support/FileWriteWatch.h"
#include "tests/support/LogCapture.h"
#include "tests/support/NotificationRig.h"
#include "tests/support/StartUpScenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::Managers::InternalData::DeploymentType;
using Game::Managers::Notification::NotificationID;
using TestSupport::PlatformNotificationDouble;
using TestSupport::SavedGame;
using namespace std::chrono_literals;

using NotificationManager = TestSupport::NotificationRig;

} // namespace

TEST_F(NotificationManager, ADeploymentWithoutAProviderAnswersFalseAtOnceAndRefusesRequests) {
    // None of these types leads to a provider, although the platform double is handed over in
    // every round; its empty call list below shows that it was not used.
    for (DeploymentType type : {DeploymentType::unknown, DeploymentType::local, DeploymentType::odnoklassniki,
                                DeploymentType::facebook}) {
        SCOPED_TRACE(static_cast<int>(type));
        inits.clear();
        game.model->setDeploymentType(type);
        create(platform);
        manager->init();
        // The answer comes inside init, before any frame. A provider whose start fails answers one
        // frame later, as the next test shows.
        EXPECT_EQ(inits, std::vector<bool>{false});
        EXPECT_FALSE(manager->getIsInitialized());
        std::vector<std::string> answers;
        // Both callbacks run inside the request itself. The line "check 00" reads as not
        // successful and not existing.
        manager->checkNotification(NotificationID::enterGame, [&](NotificationID, bool ok, bool exists) {
            answers.push_back("check " + std::to_string(ok) + std::to_string(exists));
        });
        manager->removeAllNotifications([&](bool ok) { answers.push_back("removeAll " + std::to_string(ok)); });
        EXPECT_EQ(answers, (std::vector<std::string>{"check 00", "removeAll 0"}));
        for (int i = 0; i < 3; ++i) frame(1.0f);
        EXPECT_EQ(inits, std::vector<bool>{false});
        EXPECT_TRUE(platform->calls().empty());
        // The old object is destroyed and the host takes a step before the next round creates its
        // manager.
        Engine::Object::destroy(object);
        host().step(0.0f);
    }
}

TEST_F(NotificationManager, AStartThatFailsThrowsOrHasNoServiceAnswersFalseAndDropsTheProvider) {
    struct Case {
        const char* name;
        bool hasService;
        bool isStarting;
        bool isThrowing;
    };
    // The flags say whether there is a service, whether it starts and whether it throws. The
    // throwing case has isStarting set to true, so only the exception can make its start fail.
    for (const Case& c : {Case{"none", false, true, false}, Case{"fails", true, false, false},
                          Case{"throws", true, true, true}}) {
        SCOPED_TRACE(c.name);
        inits.clear();
        platform->isStarting = c.isStarting;
        platform->isThrowingAtStart = c.isThrowing;
        create(c.hasService ? platform : nullptr);
        manager->init();
        // Still starting: requests fail at once.
        std::vector<bool> removals;
        manager->removeAllNotifications([&](bool ok) { removals.push_back(ok); });
        EXPECT_EQ(removals, std::vector<bool>{false});
        EXPECT_TRUE(inits.empty());
        frame(0.016f);
        EXPECT_EQ(inits, std::vector<bool>{false});
        EXPECT_FALSE(manager->getIsInitialized());
        // The reminder depends on this timer. It stays off after a failed start, so the three
        // one-second frames below schedule nothing, whereas a started manager sends its first
        // reminder after one second.
        EXPECT_FALSE(manager->getIsEnterGameTimerEnabled());
        manager->removeAllNotifications([&](bool ok) { removals.push_back(ok); });
        EXPECT_EQ(removals, (std::vector<bool>{false, false}));
        for (int i = 0; i < 3; ++i) frame(1.0f);
        const std::vector<std::string> calls = platform->calls();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "schedule"), 0);
        Engine::Object::destroy(object);
        host().step(0.0f);
    }
}

TEST_F(NotificationManager, TheReminderIsSentAfterTheFirstSecondAndMovedEveryTenMinutes) {
    TestSupport::FileWriteWatch writes(Game::Managers::Save::FileUtils::getFullNotificationsFileName());
    startWith(platform);
    ASSERT_EQ(inits, std::vector<bool>{true});
    EXPECT_TRUE(manager->getIsInitialized());
    // The rig's platformCalls hands over the calls made since it was last asked, which is why the
    // same question gives an empty list half a second later. Each expectation therefore covers
    // only its own stretch of frames.
    EXPECT_EQ(platformCalls(), (std::vector<std::string>{"initialize", "registerChannel notifications"}));

    frame(0.5f);
    EXPECT_TRUE(platformCalls().empty());
    // The first whole second: no id is saved, so the check answers without the platform.
    frame(0.5f);
    EXPECT_EQ(platformCalls(), std::vector<std::string>{"schedule"});
    // The platform was called in the frame before; this one lets the save catch up. The double's
    // first id is 1, and it is written once.
    frame(0.016f);
    EXPECT_EQ(saved("id0ProviderID"), "1");
    EXPECT_EQ(writes.takeCount(), 1);
    auto scheduled = platform->scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled.at(1).channelID, "notifications");
    EXPECT_EQ(scheduled.at(1).notification.title, "Come back");
    EXPECT_EQ(scheduled.at(1).notification.text, "A level waits");
    // The reminder is first due 12 hours from now (43200 s) and then repeats once a day (86400 s).
    EXPECT_EQ(scheduled.at(1).notification.fireTime, Engine::Clock::get().localNow() + 43200s);
    EXPECT_EQ(scheduled.at(1).notification.repeatInterval, std::optional<std::chrono::seconds>(86400s));

    // One second a frame at most: a long frame does not bring the next re-arm closer.
    frame(30.0f);
    // The 30-second frame counts as one second and this loop adds 598, which makes 599 since the
    // first send. The one-second frame after the loop is the 600th and brings the re-arm. Without
    // the limit of one second a frame, the re-arm would come inside the loop and the empty call
    // list below it would not hold.
    for (int second = 2; second < 600; ++second) frame(1.0f);
    EXPECT_TRUE(platformCalls().empty());
    // Moving the clock by 600 s puts the expected fire time later than the one first scheduled, so
    // the last check can tell a moved reminder from an untouched one.
    clock.clock().advance(600s);
    frame(1.0f);
    EXPECT_EQ(platformCalls(), std::vector<std::string>{"getStatus 1"});
    // The check's answer and the update it leads to come in one drain.
    frame(0.016f);
    EXPECT_EQ(platformCalls(), std::vector<std::string>{"replace 1"});
    frame(0.016f);
    EXPECT_TRUE(platformCalls().empty());
    // A replace keeps the platform's id, so the saved 1 stays valid and nothing has to be written.
    EXPECT_EQ(writes.takeCount(), 0);
    EXPECT_EQ(saved("id0ProviderID"), "1");
    scheduled = platform->scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled.at(1).notification.fireTime, Engine::Clock::get().localNow() + 43200s);
}

TEST_F(NotificationManager, ARestartAfterAOneShotWasDeliveredEmptiesItsKeyOnceAndSendsTheNextAnew) {
    startWith(platform);
    std::vector<bool> sent;
    // This one-shot is due in 30 seconds and does not repeat. The two short frames that follow
    // stay far below one second, so the manager's own reminder, which uses the same
    // NotificationID, does not come in between.
    manager->sendNotification(NotificationID::enterGame, "c", "t", 30, std::nullopt,
                              [&](NotificationID, bool ok) { sent.push_back(ok); });
    frame(0.016f);
    frame(0.016f);
    EXPECT_EQ(sent, std::vector<bool>{true});
    EXPECT_EQ(saved("id0ProviderID"), "1");

    restart();
    // The clock passes the due time of 30 seconds between the two starts, so the saved id 1 no
    // longer names a scheduled notification when the manager starts again.
    clock.clock().advance(31s);
    // Takes the first session's calls out of the way, so the next list holds only those of the new
    // start.
    platformCalls();
    TestSupport::FileWriteWatch writes(Game::Managers::Save::FileUtils::getFullNotificationsFileName());
    startWith(platform);
    frame(0.016f);
    EXPECT_EQ(inits, std::vector<bool>{true});
    EXPECT_EQ(writes.takeCount(), 1);
    EXPECT_EQ(saved("id0ProviderID"), "");
    // The new start asks the platform about the saved id, and because the notification is gone it
    // empties the key in a single write.
    EXPECT_EQ(platformCalls(), (std::vector<std::string>{"initialize", "registerChannel notifications", "getStatus 1"}));
    frame(1.0f);
    frame(0.016f);
    // With the key empty there is no id to ask about, so the reminder goes straight to a schedule
    // and receives the double's next id, 2.
    EXPECT_EQ(platformCalls(), std::vector<std::string>{"schedule"});
    EXPECT_EQ(saved("id0ProviderID"), "2");
}

TEST_F(NotificationManager, ASecondRequestOfOneIdAndKindGivesTheAnswerToTheNewerCallback) {
    startWith(platform);
    std::vector<std::string> answers;
    // Both requests go out before any frame, with one id and one kind, so the second callback
    // takes the place of the first. The first answer drained uses up that callback: "newer 4 1"
    // means chestReminder, which is 4, sent successfully.
    for (const char* who : {"older", "newer"}) {
        manager->sendNotification(NotificationID::chestReminder, "c", "t", 60, std::nullopt,
                                  [&answers, who](NotificationID id, bool ok) {
                                      answers.push_back(std::string(who) + " " + std::to_string(static_cast<int>(id)) +
                                                        " " + std::to_string(ok));
                                  });
    }
    frame(0.016f);
    frame(0.016f);
    EXPECT_EQ(answers, std::vector<std::string>{"newer 4 1"});
    // The other answer found no callback and was dropped.
    frame(0.016f);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(NotificationManager, MissingReminderTextsScheduleNothingAndAreLoggedAtEachReArm) {
    // The rounds have no caption, no text, and a caption that is present but empty. The logged
    // error names the caption key in all three, even in the second, where only the text is
    // missing.
    for (const char* english : {"enterGame.text[]=A level waits\n", "enterGame.caption[]=Come back\n",
                                "enterGame.caption[]=\nenterGame.text[]=A level waits\n"}) {
        SCOPED_TRACE(english);
        writeTexts(english);
        TestSupport::LogCapture log;
        startWith(platform);
        // Discards the calls of the start itself, so the empty list below speaks only of the
        // reminder.
        platformCalls();
        frame(1.0f);
        frame(0.016f);
        EXPECT_TRUE(log.contains("enterGame.caption", Engine::Log::Type::error));
        EXPECT_TRUE(platformCalls().empty());
        EXPECT_TRUE(platform->scheduled().empty());
        Engine::Object::destroy(object);
        host().step(0.0f);
        inits.clear();
    }
}

namespace {

// The whole start-up over the game server double, with the platform double installed.
class NotificationRoad : public TestSupport::StartUpScenes, public ::testing::WithParamInterface<const char*> {
protected:
    // The texts of one array as the shipped table lists them.
    static std::vector<std::string> shippedArray(const std::string& language, const std::string& arrayID) {
        // The expected texts are read from the resource file itself, not through the game's
        // loader. If the file cannot be opened the list is empty, which the caller's assertions
        // catch.
        std::ifstream in(std::string(LUMETRIA_SOURCE_DIR) + "/resources/Notifications/" + language + ".txt");
        std::vector<std::string> items;
        const std::string prefix = arrayID + "[]=";
        for (std::string line; std::getline(in, line);) {
            // In a file with CRLF line ends, getline leaves the carriage return on the text, and
            // the comparison with the scheduled text would fail.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // For the array enterGame.text, a line "enterGame.text[]=A level waits" gives "A level
            // waits". Only a match at the start of the line counts.
            if (line.rfind(prefix, 0) == 0) items.push_back(line.substr(prefix.size()));
        }
        return items;
    }
};

} // namespace

TEST_P(NotificationRoad, TwoSecondsIntoTheGameTheReminderIsScheduledInTheDevicesLanguage) {
    const std::string language = GetParam();
    // The notification texts follow the device's language.
    TestSupport::SettingsOverride device([&](Engine::Settings& s) { s.culture = language == "ru" ? "ru-RU" : "en-US"; });
    auto account = game.addAccount("device-abc");
    writeSaved("Login.txt", "deploymentType=temporary\ndeploymentUserID=device-abc\nsupportID=" + account.supportID);
    // The saved language and the one in the server's document are set to the same value as the
    // device's, so no part of the start-up works with a different language.
    writeSaved("Common.txt", "languageID=" + language);
    game.changeDocument(account.userID, [&](nlohmann::json& d) { d["languageID"] = language; });
    start("PreStart");
    ASSERT_TRUE(runUntilActive("Game", 1500));
    for (int frame = 0; frame < 120; ++frame) {
        // Background work is waited for before each step, so the frames do not run ahead of loads
        // and writes.
        TestSupport::waitForBackgroundWork();
        http.step();
    }
    // The id is read back from the file below, so writes still under way have to land first.
    settle();

    EXPECT_EQ(saved("Notifications.txt", "id0ProviderID"), "1");
    const auto scheduled = notifications->scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    const auto& entry = scheduled.begin()->second;
    EXPECT_EQ(entry.channelID, "notifications");
    const std::string table = language == "ru" ? "RU" : "EN";
    const auto captions = shippedArray(table, "enterGame.caption");
    const auto texts = shippedArray(table, "enterGame.text");
    ASSERT_FALSE(captions.empty());
    ASSERT_FALSE(texts.empty());
    // The array can hold several captions, so the test asks whether the title is one of them
    // instead of expecting a fixed one. The text is looked up in its own array in the same way.
    EXPECT_NE(std::find(captions.begin(), captions.end(), entry.notification.title), captions.end())
        << entry.notification.title;
    EXPECT_NE(std::find(texts.begin(), texts.end(), entry.notification.text), texts.end()) << entry.notification.text;
    EXPECT_EQ(entry.notification.fireTime, Engine::Clock::get().localNow() + 43200s);
}

// The test runs once for each language, and LanguageName supplies the suffix of the test name.
INSTANTIATE_TEST_SUITE_P(Languages, NotificationRoad, ::testing::Values("en", "ru"), TestSupport::LanguageName());

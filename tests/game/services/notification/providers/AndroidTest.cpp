/*
 * Tests the Android notification provider together with the real save file and a platform double
 * that gives out numeric ids. A request goes to the platform, a changed id is written to the
 * notifications file, and the answer is reported for the next drain, so a test has to let writes
 * land before it calls update. The start compares the saved ids with what the platform still has
 * scheduled and empties the keys that no longer match. File writes are counted throughout, because
 * several changed keys are expected to share one write and unchanged ones to cause none.
 */
#include "services/notification/providers/Android.h"

#include "data/Constants.h"
#include "data/localization/Manager.h"
#include "data/save/FileUtils.h"
#include "engine/core/Host.h"
#include "services/notification/IProviderEvent.h"
#include "tests/support/FileWriteWatch.h"
#include "tests/support/HostLoads.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PlatformNotificationDouble.h"
#include "tests/support/SavedGame.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::Managers::Notification::NotificationID;
using Game::Managers::Notification::Providers::Android;
using Game::Managers::Notification::Providers::IPlatformService;
using TestSupport::PlatformNotificationDouble;
using TestSupport::SavedGame;
using namespace std::chrono_literals;

// The answers as the manager would get them, one line each.
struct Answers : Game::Managers::Notification::IProviderEvent {
    // Lines have the id as a number, then the flags: "send 0 1" is a successful send for
    // enterGame, and "check 0 1 0" a successful check that found nothing.
    std::vector<std::string> lines;
    static std::string n(NotificationID id) { return std::to_string(static_cast<int>(id)); }
    void onInitializationEnded(bool ok) override { lines.push_back("init " + std::to_string(ok)); }
    void onCheckNotificationEnded(NotificationID id, bool ok, bool exists) override {
        lines.push_back("check " + n(id) + " " + std::to_string(ok) + " " + std::to_string(exists));
    }
    void onSendNotificationEnded(NotificationID id, bool ok) override { lines.push_back("send " + n(id) + " " + std::to_string(ok)); }
    void onUpdateNotificationEnded(NotificationID id, bool ok) override { lines.push_back("update " + n(id) + " " + std::to_string(ok)); }
    void onCancelNotificationEnded(NotificationID id, bool ok) override { lines.push_back("cancel " + n(id) + " " + std::to_string(ok)); }
    void onRemoveAllNotificationsEnded(bool ok) override { lines.push_back("removeAll " + std::to_string(ok)); }
};

constexpr std::string_view file = Game::Constants::saveNotificationsFilename;

struct AndroidProvider : ::testing::Test {
    SavedGame game;
    // The tests move this clock by hand and compare fire times with it exactly, to the second.
    TestSupport::ScopedClock clock{TestSupport::utcTime(2026, 12, 18, 10, 0)};
    std::shared_ptr<PlatformNotificationDouble> platform = std::make_shared<PlatformNotificationDouble>();
    Answers answers;
    std::shared_ptr<Android> provider;

    // Loads the saves as the game finds them and starts a provider over the platform.
    void start(std::shared_ptr<IPlatformService> service) {
        // The save is loaded only if no notifications entity is there yet. A test can therefore
        // write its own file before the first start, and a second start in the same test goes on
        // with the save already loaded.
        if (!Game::Managers::Save::Manager::getInstance()->getNotificationsEntity()) game.load();
        provider = std::make_shared<Android>(std::move(service));
        provider->setCallback(&answers);
        // The callback is set before init, and the frame after it drains the start's answer, so
        // each test finds an init line waiting when start returns.
        provider->init();
        frame();
    }
    void start() { start(platform); }
    // The writes land, then the main thread drains the answers.
    void frame() {
        // The order matters: an answer that depends on a write is reported once the write is done,
        // so draining first would leave it for the next frame.
        SavedGame::settle();
        provider->update(0.016f);
    }
    // Hands over the lines and empties the list, so each expectation covers only what was answered
    // since the last one.
    std::vector<std::string> takeAnswers() { return std::exchange(answers.lines, {}); }
    static std::optional<std::string> saved(std::string_view key) { return SavedGame::saved(file, key); }
    static std::filesystem::path path() { return Game::Managers::Save::FileUtils::getFullNotificationsFileName(); }
};

} // namespace

TEST_F(AndroidProvider, StartsTheServiceRegistersTheChannelInTheInterfaceLanguageAndLeavesAFreshSaveAlone) {
    Game::Managers::Localization::Manager texts;
    // The texts must be loaded before the start, because the channel takes its name and
    // description from them when it is registered.
    TestSupport::finishOnHost(*Engine::Host::current(), texts.loadAsync());
    TestSupport::FileWriteWatch writes(path());
    start();
    EXPECT_EQ(takeAnswers(), std::vector<std::string>{"init 1"});
    ASSERT_EQ(platform->channels().size(), 1u);
    const IPlatformService::Channel channel = platform->channels()[0];
    EXPECT_EQ(channel.id, "notifications");
    EXPECT_EQ(channel.name, texts.getText("notifications.channelName"));
    EXPECT_EQ(channel.name, "Reminders");
    EXPECT_EQ(channel.description, "Friendly reminders to come back and play");
    EXPECT_EQ(channel.importance, 4);
    // A fresh save holds no ids, so the start has no key to empty and leaves the file untouched.
    EXPECT_EQ(writes.takeCount(), 0);
    for (NotificationID id : Game::Managers::Notification::allNotificationIDs) EXPECT_FALSE(provider->checkProviderID(id));
}

TEST_F(AndroidProvider, AStartWithoutAServiceOrWithOneThatFailsOrThrowsAnswersFalse) {
    struct Case {
        const char* name;
        bool hasService;
        bool isStarting;
        bool isThrowing;
        const char* logged;
        Engine::Log::Type type;
    };
    // A service that is missing or declines to start is logged as information, while an exception
    // is logged as an error. The provider answers false in all three cases.
    const Case cases[] = {
        {"none", false, true, false, "not available on this platform", Engine::Log::Type::info},
        {"fails", true, false, false, "did not start", Engine::Log::Type::info},
        {"throws", true, true, true, "the notification service is gone", Engine::Log::Type::error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::LogCapture log;
        platform->isStarting = c.isStarting;
        platform->isThrowingAtStart = c.isThrowing;
        start(c.hasService ? platform : nullptr);
        EXPECT_EQ(takeAnswers(), std::vector<std::string>{"init 0"});
        EXPECT_TRUE(log.contains(c.logged, c.type));
        // The same double serves every round, so an empty list here also shows that no earlier
        // round registered a channel.
        EXPECT_TRUE(platform->channels().empty());
    }
}

TEST_F(AndroidProvider, AtStartAKeyNoLongerScheduledIsEmptiedWithOneWriteAndAScheduledOneIsKept) {
    // 1 repeats and stays; 2 was a one-shot now delivered; 3 is cancelled; 99 the platform never
    // gave; "x" is no number and counts as none.
    platform->schedule({"a", "b", "i", "i", Engine::Clock::get().localNow() + 10s, 86400s}, "notifications");
    platform->schedule({"a", "b", "i", "i", Engine::Clock::get().localNow() + 10s, std::nullopt}, "notifications");
    // This one is due far beyond the 60 seconds the clock moves, so only the cancel can explain
    // why it is no longer scheduled.
    platform->schedule({"a", "b", "i", "i", Engine::Clock::get().localNow() + 99999s, std::nullopt}, "notifications");
    platform->cancel(3);
    clock.clock().advance(60s);
    // The number in the key is the value of the NotificationID, so id0ProviderID belongs to
    // enterGame. The file has to be written before start, which loads it.
    SavedGame::writeSaved(file, "id0ProviderID=1\nid1ProviderID=2\nid2ProviderID=3\nid3ProviderID=99\nid4ProviderID=x\n"
                                "id5ProviderID=");
    TestSupport::FileWriteWatch writes(path());
    start();
    EXPECT_EQ(takeAnswers(), std::vector<std::string>{"init 1"});
    // The keys id1, id2 and id3 are emptied together, which costs one write and not three.
    EXPECT_EQ(writes.takeCount(), 1);
    EXPECT_EQ(saved("id0ProviderID"), "1");
    EXPECT_EQ(saved("id1ProviderID"), "");
    EXPECT_EQ(saved("id2ProviderID"), "");
    EXPECT_EQ(saved("id3ProviderID"), "");
    // A value that is no number stays in the file as it was, but it gives no entry in the
    // provider's table, as the loop below shows for chestReminder.
    EXPECT_EQ(saved("id4ProviderID"), "x");
    EXPECT_EQ(saved("id5ProviderID"), "");
    EXPECT_TRUE(provider->checkProviderID(NotificationID::enterGame));
    EXPECT_EQ(provider->getProviderID(NotificationID::enterGame)->getProviderStringID(), "1");
    for (NotificationID id : {NotificationID::dailyWordNew, NotificationID::dailyWordOpenedHalfLetters,
                              NotificationID::dailyWordBeforeTimeEnds, NotificationID::chestReminder}) {
        EXPECT_FALSE(provider->checkProviderID(id));
    }
}

TEST_F(AndroidProvider, SendSchedulesAheadOfLocalTimeAndSavesTheIdBeforeItAnswers) {
    start();
    // Drops the init line, so the next list starts with the send.
    takeAnswers();
    TestSupport::FileWriteWatch writes(path());
    provider->internalSendNotification(NotificationID::enterGame, "Come back", "A level waits", 43200, 86400);
    // The answer waits for the write.
    provider->update(0.016f);
    EXPECT_TRUE(answers.lines.empty());
    frame();
    EXPECT_EQ(takeAnswers(), std::vector<std::string>{"send 0 1"});
    EXPECT_EQ(writes.takeCount(), 1);
    EXPECT_EQ(saved("id0ProviderID"), "1");
    const auto scheduled = platform->scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    const auto& entry = scheduled.at(1);
    EXPECT_EQ(entry.channelID, "notifications");
    EXPECT_EQ(entry.notification.title, "Come back");
    EXPECT_EQ(entry.notification.text, "A level waits");
    EXPECT_EQ(entry.notification.smallIcon, "default_icon");
    EXPECT_EQ(entry.notification.largeIcon, "default_icon");
    // The fire time is 12 hours ahead of local time, not of UTC, and the repeat interval is passed
    // on separately as one day.
    EXPECT_EQ(entry.notification.fireTime, Engine::Clock::get().localNow() + 43200s);
    EXPECT_EQ(entry.notification.repeatInterval, std::optional<std::chrono::seconds>(86400s));

    // A check of a scheduled one asks the platform; an update answers at once and keeps the id.
    provider->internalCheckNotification(NotificationID::enterGame);
    frame();
    EXPECT_EQ(takeAnswers(), std::vector<std::string>{"check 0 1 1"});
    provider->internalUpdateNotification(NotificationID::enterGame, "Again", "Still waiting", 43200, 86400);
    // No settling is needed before this drain: the notification keeps id 1, so there is no write
    // for the answer to wait for.
    provider->update(0.016f);
    EXPECT_EQ(takeAnswers(), std::vector<std::string>{"update 0 1"});
    EXPECT_EQ(platform->scheduled().at(1).notification.title, "Again");
    EXPECT_EQ(writes.takeCount(), 0);
    EXPECT_EQ(saved("id0ProviderID"), "1");
}

TEST_F(AndroidProvider, ACheckOfADeliveredOneEmptiesItsKeyAndAnswersNotExisting) {
    start();
    provider->internalSendNotification(NotificationID::enterGame, "c", "t", 30, std::nullopt);
    frame();
    takeAnswers();
    // One second past the due time of 30 seconds, the one-shot counts as delivered, while the save
    // and the table still hold its id.
    clock.clock().advance(31s);
    TestSupport::FileWriteWatch writes(path());
    provider->internalCheckNotification(NotificationID::enterGame);
    frame();
    // The check itself succeeded and its finding is that nothing exists. The provider learns this
    // from the platform, then clears the table entry and the key, so a later send starts without
    // the old id.
    EXPECT_EQ(takeAnswers(), std::vector<std::string>{"check 0 1 0"});
    EXPECT_EQ(writes.takeCount(), 1);
    // The key remains in the file with an empty value. An optional without a value would not equal
    // the empty string, so a key reported as absent would fail here.
    EXPECT_EQ(saved("id0ProviderID"), "");
    EXPECT_FALSE(provider->checkProviderID(NotificationID::enterGame));
    // The next send gets a new id.
    provider->internalSendNotification(NotificationID::enterGame, "c", "t", 30, std::nullopt);
    frame();
    EXPECT_EQ(saved("id0ProviderID"), "2");
}

TEST_F(AndroidProvider, CancelAndRemoveAllEmptyTheKeysWithOneWriteEach) {
    start();
    // The two sends share one frame. In call order the platform gives them ids 1 and 2, saved
    // under id0 for enterGame and id4 for chestReminder.
    provider->internalSendNotification(NotificationID::enterGame, "c", "t", 30, 60);
    provider->internalSendNotification(NotificationID::chestReminder, "c", "t", 30, 60);
    frame();
    takeAnswers();
    TestSupport::FileWriteWatch writes(path());
    provider->internalCancelNotification(NotificationID::chestReminder);
    frame();
    EXPECT_EQ(takeAnswers(), std::vector<std::string>{"cancel 4 1"});
    EXPECT_EQ(writes.takeCount(), 1);
    EXPECT_EQ(saved("id4ProviderID"), "");
    // Cancelling one notification leaves the other's key and its place on the platform as they
    // were.
    EXPECT_EQ(saved("id0ProviderID"), "1");
    EXPECT_EQ(platform->scheduled().size(), 1u);

    provider->internalRemoveAllNotifications();
    frame();
    EXPECT_EQ(takeAnswers(), std::vector<std::string>{"removeAll 1"});
    // One write empties the keys together, whatever the number of notifications that were
    // scheduled.
    EXPECT_EQ(writes.takeCount(), 1);
    // The seven keys id0 to id6 must all be present and empty, including those that never held an
    // id in this test.
    for (int n = 0; n < 7; ++n) EXPECT_EQ(saved("id" + std::to_string(n) + "ProviderID"), "") << n;
    for (NotificationID id : Game::Managers::Notification::allNotificationIDs) EXPECT_FALSE(provider->checkProviderID(id));
    EXPECT_TRUE(platform->scheduled().empty());
}

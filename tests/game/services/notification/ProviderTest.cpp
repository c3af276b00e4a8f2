/*
 * Checks the notification provider base class, which keeps a table of platform ids and stands
 * between requests and a platform that answers later. The internal calls look up the id and either
 * answer at once or pass the request to the platform side, here a scripted one that only notes
 * what reached it. The test then plays the platform by calling the end methods, whose results wait
 * until update hands them to the callback and adjusts the table. The last two tests report from
 * inside the callback and from a second thread.
 */
#include "services/notification/Provider.h"

#include "services/notification/providers/AndroidProviderID.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::Managers::Notification::NotificationID;
using Game::Managers::Notification::NotificationProviderID;
using AndroidID = Game::Managers::Notification::Providers::NotificationProviderIDs::Android;

// Writes the numeric value of the id, so in the expected lines enterGame reads as 0 and
// chestReminder as 4.
std::string n(NotificationID id) { return std::to_string(static_cast<int>(id)); }

// Turns each callback into one line, in order of arrival, so a whole exchange can be compared as a
// list. The line "check 0 1 0" means id 0, successful, not existing.
struct Answers : Game::Managers::Notification::IProviderEvent {
    std::vector<std::string> lines;
    std::function<void(const std::string&)> onAnswer;
    void add(std::string line) {
        // The line is stored before the hook runs, so an answer that the hook sets off is listed
        // after the one that caused it.
        lines.push_back(line);
        if (onAnswer) onAnswer(line);
    }
    void onInitializationEnded(bool ok) override { add("init " + std::to_string(ok)); }
    void onCheckNotificationEnded(NotificationID id, bool ok, bool exists) override {
        add("check " + n(id) + " " + std::to_string(ok) + " " + std::to_string(exists));
    }
    void onSendNotificationEnded(NotificationID id, bool ok) override { add("send " + n(id) + " " + std::to_string(ok)); }
    void onUpdateNotificationEnded(NotificationID id, bool ok) override { add("update " + n(id) + " " + std::to_string(ok)); }
    void onCancelNotificationEnded(NotificationID id, bool ok) override { add("cancel " + n(id) + " " + std::to_string(ok)); }
    void onRemoveAllNotificationsEnded(bool ok) override { add("removeAll " + std::to_string(ok)); }
};

// Notes what reaches the platform side and answers only when the test reports.
struct ScriptedProvider : Game::Managers::Notification::Provider {
    std::vector<std::string> reached;
    using Provider::setProviderID;
    void checkNotification(std::shared_ptr<const NotificationProviderID> id) override {
        reached.push_back("check " + id->getProviderStringID());
    }
    void sendNotification(NotificationID id, const std::string& caption, const std::string&, int firstTime,
                          std::optional<int>) override {
        reached.push_back("send " + n(id) + " " + caption + " " + std::to_string(firstTime));
    }
    void updateNotification(std::shared_ptr<const NotificationProviderID> id, const std::string&, const std::string&,
                            int, std::optional<int>) override {
        reached.push_back("update " + id->getProviderStringID());
    }
    void cancelNotification(std::shared_ptr<const NotificationProviderID> id) override {
        reached.push_back("cancel " + id->getProviderStringID());
    }
    void removeAllNotifications() override { reached.push_back("removeAll"); }
};

struct NotificationProvider : ::testing::Test {
    ScriptedProvider provider;
    Answers answers;
    void SetUp() override {
        provider.setCallback(&answers);
        // Initialisation prepares the table of ids. Without it a check fails, as the test without
        // this fixture shows.
        provider.init();
    }
};

} // namespace

TEST_F(NotificationProvider, RequestsWithoutAPlatformIdAnswerAtOnceWithoutReachingThePlatform) {
    provider.internalCheckNotification(NotificationID::enterGame);
    provider.internalUpdateNotification(NotificationID::enterGame, "c", "t", 1, std::nullopt);
    provider.internalCancelNotification(NotificationID::enterGame);
    // Having no id is a proper result for a check, which succeeds and says not existing. For an
    // update or a cancel it is a failure, since there is nothing to act on.
    EXPECT_EQ(answers.lines, (std::vector<std::string>{"check 0 1 0", "update 0 0", "cancel 0 0"}));
    EXPECT_TRUE(provider.reached.empty());

    // Send and remove-all always reach it.
    provider.internalSendNotification(NotificationID::enterGame, "c", "t", 43200, 86400);
    provider.internalRemoveAllNotifications();
    EXPECT_EQ(provider.reached, (std::vector<std::string>{"send 0 c 43200", "removeAll"}));
}

TEST(NotificationProviderBeforeInit, ACheckOfAnIdOutsideTheTableFails) {
    ScriptedProvider provider;
    Answers answers;
    provider.setCallback(&answers);
    provider.internalCheckNotification(NotificationID::enterGame);
    // Compare with the fixture's result for the same request, "check 0 1 0": before init the id
    // has no entry at all, so the check itself is unsuccessful.
    EXPECT_EQ(answers.lines, std::vector<std::string>{"check 0 0 0"});
    EXPECT_TRUE(provider.reached.empty());
}

TEST_F(NotificationProvider, TheDrainKeepsTheTableAndAnswersInReportOrder) {
    // The three reports are only noted here. Until update runs, the callback hears nothing, which
    // keeps the answers on the thread that calls update.
    provider.endInitialization(true);
    provider.endSendNotification(NotificationID::enterGame, true, std::make_shared<AndroidID>(NotificationID::enterGame, 7));
    // A failed send carries no id, and its table entry stays empty.
    provider.endSendNotification(NotificationID::chestReminder, false, nullptr);
    EXPECT_TRUE(answers.lines.empty());
    provider.update(0.016f);
    EXPECT_EQ(answers.lines, (std::vector<std::string>{"init 1", "send 0 1", "send 4 0"}));
    EXPECT_TRUE(provider.checkProviderID(NotificationID::enterGame));
    EXPECT_FALSE(provider.checkProviderID(NotificationID::chestReminder));

    answers.lines.clear();
    provider.internalCheckNotification(NotificationID::enterGame);
    provider.internalUpdateNotification(NotificationID::enterGame, "c", "t", 1, std::nullopt);
    provider.internalCancelNotification(NotificationID::enterGame);
    // With id 7 in the table, the same three requests that were answered at once without an id now
    // reach the platform side under that id.
    EXPECT_EQ(provider.reached, (std::vector<std::string>{"check 7", "update 7", "cancel 7"}));
    const auto id = provider.getProviderID(NotificationID::enterGame);
    // These reports carry the provider's id object, where a send names the NotificationID; the
    // answers still come out under notification 0.
    provider.endCheckNotification(id, true, true);
    provider.endUpdateNotification(id, true);
    provider.endCancelNotification(id, false);
    provider.update(0.016f);
    EXPECT_EQ(answers.lines, (std::vector<std::string>{"check 0 1 1", "update 0 1", "cancel 0 0"}));
    // A failed cancel keeps the id; a successful one drops it.
    EXPECT_TRUE(provider.checkProviderID(NotificationID::enterGame));
    provider.endCancelNotification(id, true);
    provider.update(0.016f);
    EXPECT_FALSE(provider.checkProviderID(NotificationID::enterGame));
}

TEST_F(NotificationProvider, ASuccessfulRemoveAllEmptiesEveryEntry) {
    for (bool isSuccessed : {false, true}) {
        SCOPED_TRACE(isSuccessed);
        for (NotificationID id : Game::Managers::Notification::allNotificationIDs) {
            // The table is filled again in each round, with 10 for enterGame and 14 for
            // chestReminder, so the failed round must find every entry kept and the successful one
            // every entry gone.
            provider.setProviderID(id, std::make_shared<AndroidID>(id, 10 + static_cast<int>(id)));
        }
        provider.endRemoveAllNotifications(isSuccessed);
        provider.update(0.016f);
        for (NotificationID id : Game::Managers::Notification::allNotificationIDs) {
            EXPECT_EQ(provider.checkProviderID(id), !isSuccessed) << n(id);
        }
    }
    EXPECT_EQ(answers.lines, (std::vector<std::string>{"removeAll 0", "removeAll 1"}));
}

TEST_F(NotificationProvider, AnAnswerReportedFromInsideTheDrainIsHandledInTheSameDrain) {
    provider.setProviderID(NotificationID::enterGame, std::make_shared<AndroidID>(NotificationID::enterGame, 3));
    answers.onAnswer = [&](const std::string& line) {
        // Reports a second answer while update is still handing out the first. A drain that took
        // only the answers present at its start would leave this one for a later frame, and one
        // that held a plain mutex during the callback could lock itself out.
        if (line == "check 0 1 1") provider.endUpdateNotification(provider.getProviderID(NotificationID::enterGame), true);
    };
    provider.endCheckNotification(provider.getProviderID(NotificationID::enterGame), true, true);
    provider.update(0.016f);
    EXPECT_EQ(answers.lines, (std::vector<std::string>{"check 0 1 1", "update 0 1"}));
}

TEST_F(NotificationProvider, AnswersFromAnotherThreadArriveWhole) {
    provider.setProviderID(NotificationID::enterGame, std::make_shared<AndroidID>(NotificationID::enterGame, 3));
    // The id is fetched before the thread starts, so the other thread uses this shared object and
    // does not read the table.
    const auto id = provider.getProviderID(NotificationID::enterGame);
    constexpr int count = 200;
    std::thread platform([&] {
        // Even numbers report success and odd ones failure. This pattern lets the last loop notice
        // an answer that was lost, doubled or out of order.
        for (int i = 0; i < count; ++i) provider.endUpdateNotification(id, i % 2 == 0);
    });
    // The main thread drains while the platform reports.
    std::size_t drained = 0;
    // The lines are added inside update, on this thread, so the list can be read here without a
    // lock although the reports come from the other one.
    while (drained < count) {
        provider.update(0.016f);
        drained = answers.lines.size();
        if (drained < count) std::this_thread::yield();
    }
    platform.join();
    // One more drain after the thread has ended would bring in any surplus answer, and the count
    // must still be exactly 200.
    provider.update(0.016f);
    ASSERT_EQ(answers.lines.size(), static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(answers.lines[i], i % 2 == 0 ? "update 0 1" : "update 0 0") << i;
}

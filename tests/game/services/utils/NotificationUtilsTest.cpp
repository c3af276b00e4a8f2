/*
 * Checks the random choice of notification texts, and how set and cancel reach the platform
 * through the notification rig. Requests go out when a frame runs, so each step is followed by a
 * frame before the platform's calls are read. Reading the calls also clears them, which lets each
 * check see just the calls made since the last one.
 */
#include "services/utils/NotificationUtils.h"

#include "engine/core/RandomSource.h"
#include "tests/support/NotificationRig.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
namespace NotificationUtils = Game::Utils::NotificationUtils;
using Game::Managers::Notification::NotificationID;

using NotificationUtilsTest = TestSupport::NotificationRig;

} // namespace

TEST_F(NotificationUtilsTest, PicksEveryTextOfTheArrayAndOnlyThoseWithItsIndex) {
    // Lines with the same key ending in [] form one array in the order written, here with the
    // indexes 0 to 2.
    writeTexts("enterGame.caption[]=One\nenterGame.caption[]=Two\nenterGame.caption[]=Three\n");
    // A fixed seed makes the picks the same in each run, so the demand that 60 rounds hit all
    // three texts cannot fail by chance.
    Engine::RandomSource::seed(7);
    const std::vector<std::string> items{"One", "Two", "Three"};
    std::set<std::string> seen;
    std::set<int> indexes;
    for (int i = 0; i < 60; ++i) {
        const auto text = NotificationUtils::getRandomFromTextArray("enterGame.caption");
        ASSERT_TRUE(text);
        seen.insert(*text);
        const auto picked = NotificationUtils::getRandomFromTextArrayWithIndex("enterGame.caption");
        ASSERT_TRUE(picked);
        ASSERT_GE(picked->second, 0);
        ASSERT_LT(picked->second, 3);
        // The index has to belong to the text returned with it, not to a separate pick.
        EXPECT_EQ(picked->first, items[static_cast<std::size_t>(picked->second)]);
        indexes.insert(picked->second);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"One", "Two", "Three"}));
    EXPECT_EQ(indexes, (std::set<int>{0, 1, 2}));
}

TEST_F(NotificationUtilsTest, AMissingOrEmptyArrayGivesNoText) {
    // Covers an array whose single item is empty and two ids that are not there at all; each must
    // give no result, not an empty text.
    writeTexts("enterGame.caption[]=\nother=x\n");
    for (const char* id : {"enterGame.caption", "enterGame.text", "nothing"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(NotificationUtils::getRandomFromTextArray(id));
        EXPECT_FALSE(NotificationUtils::getRandomFromTextArrayWithIndex(id));
    }
}

TEST_F(NotificationUtilsTest, SetSendsThenMovesAndCancelCancelsOnlyWhatIsScheduled) {
    startWith(platform);
    // Throws away the calls made by the start itself, so that the checks below begin from an empty
    // list.
    platformCalls();
    // Nothing scheduled: cancel does not reach the platform.
    NotificationUtils::cancel(NotificationID::chestReminder);
    frame(0.016f);
    EXPECT_TRUE(platformCalls().empty());

    NotificationUtils::set(NotificationID::chestReminder, "Open it", "A chest waits", 100, std::nullopt);
    frame(0.016f);
    EXPECT_EQ(platformCalls(), std::vector<std::string>{"schedule"});
    EXPECT_EQ(saved("id4ProviderID"), "1");
    // The id saved by the first set leads this one to ask for the status of 1 and replace it, so
    // no second notification appears.
    NotificationUtils::set(NotificationID::chestReminder, "Still there", "A chest waits", 200, std::nullopt);
    frame(0.016f);
    EXPECT_EQ(platformCalls(), (std::vector<std::string>{"getStatus 1", "replace 1"}));
    EXPECT_EQ(platform->scheduled().at(1).notification.title, "Still there");

    NotificationUtils::cancel(NotificationID::chestReminder);
    frame(0.016f);
    frame(0.016f);
    EXPECT_EQ(platformCalls(), (std::vector<std::string>{"getStatus 1", "cancel 1"}));
    // The saved id is cleared too, or it would go on naming a notification the platform no longer
    // holds.
    EXPECT_EQ(saved("id4ProviderID"), "");
    EXPECT_TRUE(platform->scheduled().empty());
}

TEST_F(NotificationUtilsTest, TheOtherHooksScheduleNothing) {
    startWith(platform);
    platformCalls();
    NotificationUtils::doDailyWordNew();
    NotificationUtils::doDailyWordOpenedHalfLetters();
    NotificationUtils::doDailyWordBeforeTimeEnds();
    NotificationUtils::doChestReminder();
    NotificationUtils::doCrosswordWordsLastWordLeft(nullptr);
    NotificationUtils::doCrosswordWordsOpenedHalfWords(nullptr);
    // Without a frame the list would be empty even if a hook had asked for something.
    frame(0.016f);
    EXPECT_TRUE(platformCalls().empty());
}

/*
 * Checks which language the notification texts are loaded in and what the load leaves behind. The
 * tests in the fixture write small text files into a temporary resource folder, make the player
 * model under a chosen device culture, and then drive the manager's asynchronous load to its end
 * on a host. The order matters: the model has to exist before a load, because the culture is taken
 * when the model is made. The last test leaves the temporary folder out and loads the texts that
 * ship with the game.
 */
#include "data/notificationlocalization/Manager.h"

#include "data/internaldata/Manager.h"
#include "data/localization/Manager.h"
#include "engine/core/Host.h"
#include "tests/support/HostLoads.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SettingsOverride.h"
#include "tests/support/TempResources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Game = Korvalin::Lumetria::Game;
using Game::Managers::NotificationLocalization::Manager;

namespace {

// Each test starts from one caption and one text per language, both written as lists (the "[]"
// after the ID), and may overwrite or remove the files before it loads.
struct NotificationTexts : ::testing::Test {
    TestSupport::TempResources resources;
    Engine::Host host;

    void SetUp() override {
        resources.write("Notifications/EN.txt", "enterGame.caption[]=Come back\nenterGame.text[]=A level waits\n");
        resources.write("Notifications/RU.txt", "enterGame.caption[]=Возвращайтесь\nenterGame.text[]=Уровень ждёт\n");
    }
    // The player model reads the device culture when it is made.
    static std::unique_ptr<Game::Managers::InternalData::Manager> modelOnDevice(const std::string& culture) {
        // The override lasts until this function returns, so the model is built under the given
        // culture while the tests themselves run under the ordinary settings.
        TestSupport::SettingsOverride device([&](Engine::Settings& s) { s.culture = culture; });
        return std::make_unique<Game::Managers::InternalData::Manager>();
    }
    // Returns once the load has ended; a failed load comes out of here as its exception.
    void load(Manager& manager) { TestSupport::finishOnHost(host, manager.loadAsync()); }
};

} // namespace

TEST_F(NotificationTexts, FollowTheDeviceLanguageWhileTheInterfaceFollowsThePlayers) {
    resources.write("Localization/RU.txt", "menu.play=Играть\n");
    resources.write("Dictionaries/RU/RU.txt", "кот=зверь\n");
    // German is neither of the two notification languages, so English is expected, and the
    // player's own choice of Russian below must not change that.
    auto model = modelOnDevice("de-DE");
    model->setLanguageID("ru");
    Game::Managers::Localization::Manager interfaceTexts;
    Manager notificationTexts;
    TestSupport::finishOnHost(host, interfaceTexts.loadAsync());
    load(notificationTexts);
    EXPECT_EQ(interfaceTexts.getText("menu.play"), "Играть");
    EXPECT_EQ(notificationTexts.getLanguageID(), "en");
    EXPECT_EQ(notificationTexts.getTextArray("enterGame.caption"), (std::vector<std::string>{"Come back"}));
}

TEST_F(NotificationTexts, ARussianDeviceGetsRussianUnlessItsFileIsMissing) {
    auto model = modelOnDevice("ru-RU");
    // The player's language is set against the device's, so a manager that followed the player
    // would report "en" here.
    model->setLanguageID("en");
    Manager manager;
    load(manager);
    ASSERT_TRUE(manager.getIsInitialized());
    EXPECT_EQ(manager.getLanguageID(), "ru");
    EXPECT_EQ(manager.getTextArrayItemsCount("enterGame.text"), 1) << "one line, a list of one";
    EXPECT_EQ(manager.getTextArrayItem("enterGame.text", 0), "Уровень ждёт");
    EXPECT_THROW((void)manager.getTextArrayItem("enterGame.text", 1), std::out_of_range);
    // A list is not reachable as a single text: the ID exists, yet getText throws just as for an
    // unknown one.
    EXPECT_THROW((void)manager.getText("enterGame.text"), std::out_of_range);

    // The model still holds the Russian culture, so the second load looks for Russian again and
    // has to fall back to English. The manager is reused, which also shows that the old Russian
    // texts are replaced.
    std::filesystem::remove(resources.folder() / "Notifications" / "RU.txt");
    TestSupport::LogCapture log;
    load(manager);
    EXPECT_EQ(manager.getLanguageID(), "en");
    EXPECT_EQ(manager.getTextArrayItem("enterGame.text", 0), "A level waits");
    EXPECT_EQ(log.count(Engine::Log::Type::error), 0u) << "the fallback is silent";
}

TEST_F(NotificationTexts, ParserMessagesCarryTheirOwnPrefix) {
    // The second title is a repeated ID: it is logged and the first value, "One", stays. The line
    // without "=" is logged too and ends the reading, so "late" after it is not found while the
    // entries before it remain.
    resources.write("Notifications/EN.txt", "title=One\ntitle=Two\nenterGame.caption[]=Hi\nno sign here\nlate=x\n");
    auto model = modelOnDevice("en-US");
    Manager manager;
    TestSupport::LogCapture log;
    load(manager);
    EXPECT_TRUE(log.contains("NotificationLocalization: ID \"title\" is already in use!", Engine::Log::Type::error));
    EXPECT_TRUE(log.contains("NotificationLocalization: Language \"en\" has invalid line \"no sign here\"!",
                             Engine::Log::Type::error));
    EXPECT_EQ(manager.getText("title"), "One");
    EXPECT_TRUE(manager.checkTextArray("enterGame.caption"));
    EXPECT_THROW((void)manager.getText("late"), std::out_of_range);
}

TEST_F(NotificationTexts, WithoutEnglishTheLoadFailsAndTheTableStaysEmpty) {
    auto model = modelOnDevice("en-US");
    Manager manager;
    // A first load that succeeds fills the table, so the checks at the end show that the failed
    // reload emptied it and did not merely find it empty.
    load(manager);
    std::filesystem::remove(resources.folder() / "Notifications" / "EN.txt");
    auto task = manager.loadAsync();
    try {
        TestSupport::finishOnHost(host, task);
        FAIL() << "the load must fail";
    } catch (const std::runtime_error& error) {
        // English is the last resort, so its absence is an error, unlike that of the Russian file,
        // which is passed over silently.
        EXPECT_STREQ(error.what(), "NotificationLocalization: Missing text resource \"Notifications/EN\"!");
    }
    EXPECT_FALSE(manager.getIsInitialized());
    EXPECT_FALSE(manager.checkTextArray("enterGame.caption"));
}

TEST_F(NotificationTexts, AReloadCallsEveryRegistration) {
    auto model = modelOnDevice("en-US");
    Manager manager;
    int calls = 0;
    // The same callable is registered twice and counts twice, since registrations are told apart
    // by what addUpdateEvent returns and not by the callable. The count goes 0 after the first
    // load, 2 after the second, 3 once one registration is removed, and stays 3 once both are
    // gone.
    auto count = [&calls] { ++calls; };
    auto first = manager.addUpdateEvent(count);
    manager.addUpdateEvent(count);
    load(manager);
    EXPECT_EQ(calls, 0) << "not after the first load";
    load(manager);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(manager.removeUpdateEvent(first));
    load(manager);
    EXPECT_EQ(calls, 3);
    manager.removeAllUpdateEvents();
    load(manager);
    EXPECT_EQ(calls, 3);
}

TEST(NotificationTextsShipped, BothLanguagesHoldTheReminderTexts) {
    Engine::Host host;
    for (const char* culture : {"en-US", "ru-RU"}) {
        SCOPED_TRACE(culture);
        // The model must outlive the override, which a plain scope would not allow; the optional
        // lets the override end as soon as the model has read the culture.
        std::optional<TestSupport::SettingsOverride> device;
        device.emplace([&](Engine::Settings& s) { s.culture = culture; });
        Game::Managers::InternalData::Manager model;
        device.reset();
        Manager manager;
        TestSupport::LogCapture log;
        TestSupport::finishOnHost(host, manager.loadAsync());
        // "ru-RU" gives "ru". This check is what notices a missing Russian file, because the
        // fallback to English logs no error.
        EXPECT_EQ(manager.getLanguageID(), std::string(culture).substr(0, 2));
        EXPECT_EQ(log.count(Engine::Log::Type::error), 0u);
        EXPECT_GE(manager.getTextArrayItemsCount("enterGame.caption"), 1);
        EXPECT_GE(manager.getTextArrayItemsCount("enterGame.text"), 1);
    }
}

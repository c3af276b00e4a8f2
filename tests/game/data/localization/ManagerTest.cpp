/*
 * Runs the localization manager through complete loads and checks the texts, the dictionary and
 * the update callbacks that come out of them. The fixture writes small language files into a
 * temporary resource folder; a test then sets the language ID in the model, starts loadAsync and
 * steps the host until the task is done. The model is not passed to the manager, so setting its
 * language before the load is what selects the files. Callbacks append the old and new language to
 * a Calls list, whose order and length the tests compare. The last test uses the shipped resources
 * instead of the temporary ones.
 */
#include "data/localization/Manager.h"

#include "data/internaldata/Manager.h"
#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "tests/support/HostLoads.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempResources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Game = Korvalin::Lumetria::Game;
using Game::Managers::Localization::Manager;

namespace {

using Calls = std::vector<std::pair<std::string, std::string>>;

// Members are destroyed in reverse order of declaration, so the manager goes first, while the
// model, the host and the resource folder still exist. Keep the manager last when adding members.
struct LocalizationManager : ::testing::Test {
    TestSupport::TempResources resources;
    Engine::Host host;
    Game::Managers::InternalData::Manager model;
    std::unique_ptr<Manager> manager = std::make_unique<Manager>();

    // The two languages differ on purpose: two tips against one, and dictionary words that do not
    // overlap. Whatever stays behind from the previous language after a switch therefore shows up
    // in a count or a lookup.
    void SetUp() override {
        writeLanguage("EN", "// English\nmenu.play=Play\ntips[]=Look around\ntips[]=Take your time\n", "cat=an animal\n");
        writeLanguage("RU", "menu.play=Играть\ntips[]=Осмотритесь\n", "кот=зверь\n");
    }
    // The folder name is upper case while the model's language ID is lower case, so "ru" is read
    // from Localization/RU.txt and Dictionaries/RU/RU.txt. Calling this again for a language puts
    // new contents in place of those from SetUp.
    void writeLanguage(const std::string& folder, const std::string& texts, const std::string& dictionary) const {
        resources.write("Localization/" + folder + ".txt", texts);
        resources.write("Dictionaries/" + folder + "/" + folder + ".txt", dictionary);
    }
    // Takes away the texts but leaves the dictionary on disk. A test that needs the dictionary
    // gone as well has to delete it itself.
    void removeLanguage(const std::string& folder) const {
        std::filesystem::remove(resources.folder() / "Localization" / (folder + ".txt"));
    }
    void load() { TestSupport::finishOnHost(host, manager->loadAsync()); }
    // The ID has to be in the model before the load starts. It stays there afterwards, so a later
    // plain load() asks for the same language again.
    void loadIn(const std::string& languageID) {
        model.setLanguageID(languageID);
        load();
    }
    // The callback keeps a reference to the caller's list, so that list must live until the last
    // load that can still call it.
    Manager::UpdateEventToken record(Calls& calls) {
        return manager->addUpdateEvent([&calls](const std::string& oldID, const std::string& newID) {
            calls.emplace_back(oldID, newID);
        });
    }
};

} // namespace

TEST_F(LocalizationManager, LoadsThePlayersLanguageWithItsDictionary) {
    EXPECT_FALSE(manager->getIsInitialized());
    EXPECT_THROW((void)manager->getDictionary(), std::logic_error);
    // The task is held here instead of going through load(), so that the state between the start
    // and the end of a load can be checked.
    auto task = manager->loadAsync();
    EXPECT_FALSE(manager->getIsInitialized()) << "loads complete in a later frame";
    TestSupport::finishOnHost(host, task);

    ASSERT_TRUE(manager->getIsInitialized());
    EXPECT_EQ(manager->getLanguageID(), "en");
    EXPECT_EQ(manager->getText("menu.play"), "Play");
    EXPECT_EQ(manager->getTextArray("tips"), (std::vector<std::string>{"Look around", "Take your time"}));
    EXPECT_EQ(manager->getTextArrayItem("tips", 1), "Take your time");
    EXPECT_EQ(manager->getTextArrayItemsCount("tips"), 2);
    EXPECT_FALSE(manager->checkTextArray("menu.play"));
    EXPECT_THROW((void)manager->getText("menu.none"), std::out_of_range);
    std::string meaning;
    EXPECT_TRUE(manager->getDictionary().tryGetWordDescription("cat", meaning));
    EXPECT_EQ(meaning, "an animal");

    // A second load on the same manager replaces both tables: the tips drop from two to one, and
    // "cat" is no longer in the dictionary.
    loadIn("ru");
    EXPECT_EQ(manager->getLanguageID(), "ru");
    EXPECT_EQ(manager->getText("menu.play"), "Играть");
    EXPECT_EQ(manager->getTextArrayItemsCount("tips"), 1);
    EXPECT_TRUE(manager->getDictionary().tryGetWordDescription("кот", meaning));
    EXPECT_FALSE(manager->getDictionary().tryGetWordDescription("cat", meaning));
}

TEST_F(LocalizationManager, AMissingLanguageFallsBackToEnglishSilently) {
    // RU's dictionary is still present, so finding "cat" further down shows that the dictionary is
    // chosen by the language whose texts were loaded, not by the one the model asked for.
    removeLanguage("RU");
    TestSupport::LogCapture log;
    loadIn("ru");
    ASSERT_TRUE(manager->getIsInitialized());
    EXPECT_EQ(manager->getLanguageID(), "en");
    EXPECT_EQ(model.getLanguageID(), "ru") << "the player's choice stays";
    EXPECT_EQ(manager->getText("menu.play"), "Play");
    std::string meaning;
    EXPECT_TRUE(manager->getDictionary().tryGetWordDescription("cat", meaning)) << "the dictionary follows the fallback";
    EXPECT_EQ(log.count(Engine::Log::Type::error), 0u);
}

TEST_F(LocalizationManager, ParserMessagesNameTheLoadedLanguage) {
    // The second "menu.play" is reported and skipped, which keeps the first text. The third line
    // has no equals sign and ends the reading, so "menu.later" is not stored although its own line
    // is valid.
    writeLanguage("RU", "menu.play=Играть\nmenu.play=Снова\nбез знака\nmenu.later=Позже\n", "кот=зверь\n");
    TestSupport::LogCapture log;
    loadIn("ru");
    EXPECT_TRUE(log.contains("Localization: ID \"menu.play\" is already in use!", Engine::Log::Type::error));
    EXPECT_TRUE(log.contains("Localization: Language \"ru\" has invalid line \"без знака\"!", Engine::Log::Type::error));
    EXPECT_TRUE(manager->getIsInitialized()) << "a partial table is a normal outcome";
    EXPECT_EQ(manager->getText("menu.play"), "Играть");
    EXPECT_THROW((void)manager->getText("menu.later"), std::out_of_range);
}

TEST_F(LocalizationManager, MissingEnglishOrDictionaryFailsTheLoad) {
    // This load must succeed first. The first load calls no callback anyway, so without it the
    // empty list at the end would say nothing about failed loads.
    load();
    Calls calls;
    record(calls);

    std::filesystem::remove(resources.folder() / "Dictionaries" / "RU" / "RU.txt");
    model.setLanguageID("ru");
    // RU's texts are still there, so no fallback takes place and the missing dictionary fails the
    // load, even though English is complete.
    auto withoutDictionary = manager->loadAsync();
    EXPECT_THROW(TestSupport::finishOnHost(host, withoutDictionary), std::runtime_error);
    EXPECT_FALSE(manager->getIsInitialized());

    removeLanguage("RU");
    removeLanguage("EN");
    // With RU's texts gone the load falls back to English, and since those are gone too, the error
    // names the English resource rather than the requested one.
    auto withoutTexts = manager->loadAsync();
    try {
        TestSupport::finishOnHost(host, withoutTexts);
        FAIL() << "the load must fail";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Localization: Missing text resource \"Localization/EN\"!");
    }
    EXPECT_FALSE(manager->getIsInitialized());
    EXPECT_THROW((void)manager->getText("menu.play"), std::out_of_range) << "both tables are empty";
    EXPECT_FALSE(manager->checkTextArray("tips"));
    EXPECT_TRUE(calls.empty()) << "a failed load tells nobody";
}

TEST_F(LocalizationManager, ALanguageChangeCallsEachRegistrationWithOldAndNewLanguage) {
    Calls calls;
    record(calls);
    load();
    EXPECT_TRUE(calls.empty()) << "the first load calls no callback";

    auto twice = [&calls](const std::string& oldID, const std::string& newID) { calls.emplace_back(oldID + "*", newID); };
    // Registering the same callable twice makes two independent registrations. The token belongs
    // to one of them, so removing it later leaves the other in place, and removing it a second
    // time returns false.
    auto first = manager->addUpdateEvent(twice);
    manager->addUpdateEvent(twice);
    loadIn("ru");
    EXPECT_EQ(calls, (Calls{{"en", "ru"}, {"en*", "ru"}, {"en*", "ru"}}));

    calls.clear();
    EXPECT_TRUE(manager->removeUpdateEvent(first));
    EXPECT_FALSE(manager->removeUpdateEvent(first));
    removeLanguage("RU");
    // The manager holds "ru" and the model asks for "ru" again, but the texts are gone and English
    // is loaded. The callbacks get the languages really loaded, hence "ru" to "en".
    loadIn("ru");
    EXPECT_EQ(calls, (Calls{{"ru", "en"}, {"ru*", "en"}})) << "after a fallback the new language is English";

    calls.clear();
    // The model still says "ru" and the load falls back once more. Callbacks run after a repeated
    // load too, even when the old and the new language are equal.
    loadIn("ru");
    EXPECT_EQ(calls, (Calls{{"en", "en"}, {"en*", "en"}}));
    EXPECT_EQ(manager->getText("menu.play"), "Play");
}

TEST_F(LocalizationManager, CallbacksMayRemoveRegistrationsWhileBeingCalled) {
    load();
    Calls calls;
    // The tokens are declared ahead of the lambda because it captures them by reference: its own
    // token is known only once addUpdateEvent has returned.
    Manager::UpdateEventToken self = 0;
    Manager::UpdateEventToken other = 0;
    self = manager->addUpdateEvent([&](const std::string&, const std::string& newID) {
        calls.emplace_back("self", newID);
        manager->removeUpdateEvent(self);
        // The other registration comes later in the order and has not been called yet in this
        // round. Removing it now must keep it from being called at all, which is why one entry is
        // expected.
        manager->removeUpdateEvent(other);
    });
    other = record(calls);
    loadIn("ru");
    EXPECT_EQ(calls, (Calls{{"self", "ru"}}));
    EXPECT_EQ(manager->getUpdateEventsCount(), 0u);

    record(calls);
    // Registered between two recorders: the first has already run when the list is cleared, the
    // third is still waiting and must be skipped. That leaves a single "ru" to "en" entry.
    manager->addUpdateEvent([&](const std::string&, const std::string&) { manager->removeAllUpdateEvents(); });
    record(calls);
    calls.clear();
    loadIn("en");
    EXPECT_EQ(calls, (Calls{{"ru", "en"}})) << "the scene-switch clear stops the rest";
}

TEST_F(LocalizationManager, RemoveAllUpdateEventsForgetsTheScenesCallbacks) {
    load();
    Calls calls;
    record(calls);
    record(calls);
    manager->removeAllUpdateEvents();
    EXPECT_EQ(manager->getUpdateEventsCount(), 0u);
    loadIn("ru");
    EXPECT_TRUE(calls.empty());
}

TEST_F(LocalizationManager, ACallbackOfADestroyedElementIsNotCalledAndLeavesTheList) {
    load();
    Calls calls;
    auto screen = Engine::Object::create("Screen");
    // Any component of the element will do as its owner.
    struct Caption : Engine::Component {};
    auto caption = screen->addComponent<Caption>();
    // This overload ties the registration to the component passed first, so it ends with that
    // component and needs no removal by token.
    manager->addUpdateEvent(*caption, [&calls](const std::string& oldID, const std::string& newID) {
        calls.emplace_back("screen " + oldID, newID);
    });
    record(calls);
    loadIn("ru");
    EXPECT_EQ(calls, (Calls{{"screen en", "ru"}, {"en", "ru"}}));
    EXPECT_EQ(manager->getUpdateEventsCount(), 2u);

    Engine::Object::destroy(screen);
    // The count falls from two to one after this step, with no language load in between, so the
    // entry does not wait for the next notification to be dropped.
    host.step(0.1f);
    EXPECT_EQ(manager->getUpdateEventsCount(), 1u);
    calls.clear();
    loadIn("en");
    EXPECT_EQ(calls, (Calls{{"ru", "en"}}));
    // Still held here, yet destroyed: registering it again is refused.
    EXPECT_EQ(manager->addUpdateEvent(*caption, [](const std::string&, const std::string&) {}), 0u);
}

TEST(LocalizationManagerShipped, TheShippedTextsAndDictionariesLoadCleanly) {
    Engine::Host host;
    Game::Managers::InternalData::Manager model;
    Manager manager;
    for (const char* languageID : {"en", "ru"}) {
        SCOPED_TRACE(languageID);
        TestSupport::LogCapture log;
        model.setLanguageID(languageID);
        TestSupport::finishOnHost(host, manager.loadAsync());
        EXPECT_TRUE(manager.getIsInitialized());
        // Falling back to English logs no error, so this comparison is what would reveal shipped
        // "ru" texts that could not be found.
        EXPECT_EQ(manager.getLanguageID(), languageID);
        EXPECT_EQ(log.count(Engine::Log::Type::error), 0u);
        EXPECT_GT(manager.getTextArrayItemsCount("game.replica"), 1);
        EXPECT_FALSE(manager.getDictionary().getWords().empty());
    }
}

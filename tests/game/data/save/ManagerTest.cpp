/*
 * Runs the save manager and the application of its data to the player model against real files in
 * a temporary folder. A test usually puts chosen bytes on disk, loads them through the manager,
 * and then compares the entities in memory, the bytes left on disk and the errors logged. The
 * first group works through a fixture and looks at loading, repairing and writing the files; the
 * SaveManagerApply group loads a saved game and checks what applyAll hands to the model. Settings,
 * clock and file worker are shared surroundings, so they must stand before a manager is made and
 * outlive it. A few tests fork, to check behaviour between processes or under a process limit.
 */
#include "data/save/Manager.h"

#include "data/Constants.h"
#include "data/internaldata/Manager.h"
#include "data/save/AtomicFile.h"
#include "data/save/FileUtils.h"
#include "data/save/Journal.h"
#include "data/save/UnreadableFileError.h"
#include "support/AsyncWait.h"
#include "support/LogCapture.h"
#include "support/ScopedClock.h"
#include "support/SettingsOverride.h"
#include "engine/core/Host.h"
#include "support/TempDir.h"
#include "tests/support/SavedGame.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::Managers::Save::AtomicFile;
using Game::Managers::Save::Entity;
using Game::Managers::Save::FileUtils;
using Game::Managers::Save::Parameters;
namespace fs = std::filesystem;

const std::string bom = "\xEF\xBB\xBF";

// A save manager over a fresh data folder, with the player model it needs.
class SaveManagerTest : public ::testing::Test {
protected:
    // Both objects are made in the body, after every member initializer has run, so the settings
    // already point at the temporary folder and the clock already stands still when they are
    // built.
    SaveManagerTest() {
        model_ = std::make_unique<Game::Managers::InternalData::Manager>();
        saves_ = std::make_unique<Game::Managers::Save::Manager>();
    }

    // For tests that start from an empty folder. A test that needs files in place calls init
    // itself, writes them and only then runs loadAsync, since the folder must exist before
    // anything can be written into it.
    void load() {
        saves_->init();
        TestSupport::finish(saves_->loadAsync());
    }

    // Sorted because a directory iterator promises no order. Every entry is listed, so an exact
    // match also proves that no temporary file, journal or set-aside copy was left behind. The
    // folder must exist, or the iterator throws.
    std::vector<std::string> savedFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(FileUtils::getFullDir())) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Members are destroyed in reverse order of declaration: the manager goes first, then the
    // model, the clock, the host and the settings, and the folder last. The settings lambda reads
    // dir_, so dir_ must also be constructed before it.
    TestSupport::TempDir dir_;
    TestSupport::SettingsOverride settings_{[this](Engine::Settings& s) {
        s.culture = "ru-RU";
        s.persistentDataPath = (dir_ / "data").string();
    }};
    // Runs the file worker; it goes before the folder, after the last write.
    Engine::Host host_;
    // Time is fixed so that defaults taken from the clock can be compared exactly, such as the
    // daily word's "2024 5 6 7 8 9".
    TestSupport::ScopedClock clock_{TestSupport::utcTime(2024, 5, 6, 7, 8, 9)};
    std::unique_ptr<Game::Managers::InternalData::Manager> model_;
    std::unique_ptr<Game::Managers::Save::Manager> saves_;
};

// Leaves the values out, so two entities can be compared by shape alone: the English and Russian
// levels hold the same keys though their pools are 8 and 6.
std::set<std::string> keysOf(const Entity& entity) {
    std::set<std::string> keys;
    for (const auto& [key, value] : entity.getParameters()) keys.insert(key);
    return keys;
}

} // namespace

// Neither "data" nor "Saved" exists at first, so init has to make two levels. The closing second
// call shows that init may be repeated on a folder that is already there without throwing.
TEST_F(SaveManagerTest, InitCreatesTheFolderAndItsMissingParents) {
    EXPECT_FALSE(fs::exists(dir_ / "data"));
    saves_->init();
    EXPECT_TRUE(fs::is_directory(FileUtils::getFullDir()));
    EXPECT_EQ(FileUtils::getFullDir(), dir_ / "data" / "Saved");
    EXPECT_EQ(TestSupport::permissionsOf(FileUtils::getFullDir()), 0700u);
    saves_->init();
}

// Entities are null until a load has run. With no files present the load fills them with defaults
// in memory only; the files first appear with a save.
TEST_F(SaveManagerTest, FreshFolderGivesDefaultsInMemoryAndWritesNothing) {
    EXPECT_EQ(saves_->getNetworkEntity(), nullptr);
    load();
    EXPECT_TRUE(savedFiles().empty());

    EXPECT_EQ(saves_->getNetworkEntity()->getParameters(), (Parameters{{"isNeedSync", "false"}}));
    EXPECT_EQ(saves_->getLoginEntity()->getParameters(),
              (Parameters{{"deploymentType", "temporary"}, {"deploymentUserID", ""}, {"lastLoginTime", "2021 8 8 0 0 0"},
                          {"loginsCount", "0"}, {"supportID", ""}}));
    const auto& common = *saves_->getCommonEntity();
    EXPECT_EQ(common.getParameters().size(), 28u);
    // The fixture's culture is ru-RU, and the default language follows it.
    EXPECT_EQ(common.getString("languageID"), "ru");
    EXPECT_EQ(common.getString("coins"), "50");
    EXPECT_EQ(common.getString("isMusic"), "true");
    EXPECT_EQ(common.getString("lightHintForAdvertisingLastUsedTime"), "2021 8 8 0 0 0");
    EXPECT_EQ(common.getString("isTutorialDictionaryHintPassed"), "false");
    EXPECT_EQ(saves_->getStrJsonShopProducts(), "");

    const auto& en = *saves_->getLevelEntity("en");
    const auto& ru = *saves_->getLevelEntity("ru");
    EXPECT_EQ(en.getParameters().size(), 18u);
    // The two level files differ in values, not in keys, so code that reads a level need not ask
    // which language it belongs to.
    EXPECT_EQ(keysOf(en), keysOf(ru));
    EXPECT_EQ(en.getString("pool"), "8");
    EXPECT_EQ(ru.getString("pool"), "6");
    EXPECT_EQ(ru.getString("number"), "1");

    // The daily word's default time is the time of the load.
    EXPECT_EQ(saves_->getDailyWordEntity("en")->getParameters(),
              (Parameters{{"openedLetters", ""}, {"time", "2024 5 6 7 8 9"}, {"word", ""}}));
    EXPECT_EQ(saves_->getDailyWordEntity("ru")->getString("time"), "2024 5 6 7 8 9");

    std::set<std::string> notificationKeys;
    // Ids 0 to 6 give seven keys, from "id0ProviderID" to "id6ProviderID".
    for (int id = 0; id <= 6; ++id) notificationKeys.insert("id" + std::to_string(id) + "ProviderID");
    EXPECT_EQ(keysOf(*saves_->getNotificationsEntity()), notificationKeys);
    for (const auto& [key, value] : saves_->getNotificationsEntity()->getParameters()) EXPECT_EQ(value, "");
}

// Ids are matched exactly: other case, another language, an empty id or a leading space gives
// null, not a fallback. The saved language id is treated more loosely, where "RU" counts as "ru",
// so it has to be normalized before it is used here.
TEST_F(SaveManagerTest, EntitiesArePerLanguageAndOnlyForEnAndRu) {
    load();
    EXPECT_NE(saves_->getLevelEntity("en"), saves_->getLevelEntity("ru"));
    EXPECT_NE(saves_->getDailyWordEntity("en"), saves_->getDailyWordEntity("ru"));
    for (const char* id : {"EN", "Ru", "de", "", " en"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(saves_->getLevelEntity(id), nullptr);
        EXPECT_EQ(saves_->getDailyWordEntity(id), nullptr);
    }
    // The same objects for every caller.
    EXPECT_EQ(saves_->getLevelEntity("en"), saves_->getLevelEntity("en"));
}

// Loads defaults, changes one value and saves everything, then checks names, sizes, bytes and
// permissions, and finally reads the files back through another manager.
TEST_F(SaveManagerTest, SaveAllWritesTheNineFiles) {
    load();
    saves_->getCommonEntity()->addOrUpdate("coins", 75);
    TestSupport::finish(saves_->saveAllAsync());
    EXPECT_EQ(savedFiles(), (std::vector<std::string>{"Common.txt", "DailyWordEn.txt", "DailyWordRu.txt", "LevelEn.txt",
                                                      "LevelRu.txt", "Login.txt", "Network.txt", "Notifications.txt",
                                                      "ShopProducts.json"}));
    // An empty shop text gives an empty file: unlike the key=value files it gets no byte order
    // mark.
    EXPECT_EQ(fs::file_size(FileUtils::getFullShopFileName()), 0u);
    EXPECT_EQ(TestSupport::readBytes(FileUtils::getFullNetworkFileName()), bom + "\nisNeedSync=false");
    // The size follows from the five default pairs: 3 bytes of mark, 25 for
    // "deploymentType=temporary" with its newline, 18 for the empty deploymentUserID, 29 for
    // lastLoginTime, 14 for "loginsCount=0" and 11 for the empty supportID make 100.
    EXPECT_EQ(fs::file_size(FileUtils::getFullLoginFileName()), 100u);
    EXPECT_EQ(Entity::load(FileUtils::getFullCommonFileName())->getString("coins"), "75");
    for (const auto& name : savedFiles()) EXPECT_EQ(TestSupport::permissionsOf(FileUtils::getFullDir() / name), 0600u) << name;

    // A second process reads back what the first one wrote.
    Game::Managers::Save::Manager again;
    TestSupport::finish(again.loadAsync());
    EXPECT_EQ(again.getCommonEntity()->getParameters(), saves_->getCommonEntity()->getParameters());
    EXPECT_EQ(again.getLevelEntity("ru")->getParameters(), saves_->getLevelEntity("ru")->getParameters());
}

// A well-formed file is not topped up with defaults: Common.txt with two keys gives an entity with
// two keys, and "coins" stays missing. Only a file that is absent, as LevelRu.txt is here, gets
// the full default set. Readers must therefore cope with a missing key.
TEST_F(SaveManagerTest, ExistingFilesAreTakenAsTheyAre) {
    saves_->init();
    TestSupport::writeBytes(FileUtils::getFullCommonFileName(), bom + "\nlanguageID=en\nstars=4");
    TestSupport::writeBytes(FileUtils::getFullLevelEnFileName(), bom + "\nexperience=17\nnumber=3");
    TestSupport::writeBytes(FileUtils::getFullShopFileName(), bom + "{\"version\":1}");
    TestSupport::finish(saves_->loadAsync());

    EXPECT_EQ(saves_->getCommonEntity()->getParameters(), (Parameters{{"languageID", "en"}, {"stars", "4"}}));
    EXPECT_FALSE(saves_->getCommonEntity()->check("coins"));
    EXPECT_EQ(saves_->getLevelEntity("en")->getParameters(), (Parameters{{"experience", "17"}, {"number", "3"}}));
    EXPECT_EQ(saves_->getLevelEntity("ru")->getParameters().size(), 18u);
    EXPECT_EQ(saves_->getLevelEntity("ru")->getString("pool"), "6");
    // A byte order mark in front of the shop text is dropped on reading, so the text starts at the
    // brace.
    EXPECT_EQ(saves_->getStrJsonShopProducts(), "{\"version\":1}");

    // The missing key is written again once a writer sets it.
    saves_->getCommonEntity()->addOrUpdate("coins", 10);
    TestSupport::finish(saves_->saveCommonAsync());
    // Pairs are written in key order, so "coins" comes first although it was added last.
    EXPECT_EQ(TestSupport::readBytes(FileUtils::getFullCommonFileName()), bom + "\ncoins=10\nlanguageID=en\nstars=4");
}

// When a key occurs twice the first value wins: "device-42" stays and the later "forged" is
// ignored, so a line added further down cannot replace the player's identity. The file still
// counts as damaged, so the original goes aside byte for byte and a file without the repetition
// takes its place. The other files load as usual.
TEST_F(SaveManagerTest, RepeatedKeyInTheLoginFileKeepsTheDeploymentUserIDAndTheLoadGoesOn) {
    saves_->init();
    const std::string damaged = bom + "\ndeploymentType=temporary\ndeploymentUserID=device-42\nsupportID=S1"
                                      "\ndeploymentUserID=forged\nloginsCount=3";
    TestSupport::writeBytes(FileUtils::getFullLoginFileName(), damaged);
    TestSupport::writeBytes(FileUtils::getFullCommonFileName(), bom + "\ncoins=12");
    TestSupport::LogCapture log;
    TestSupport::finish(saves_->loadAsync());

    EXPECT_EQ(saves_->getLoginEntity()->getString("deploymentUserID"), "device-42");
    EXPECT_EQ(saves_->getLoginEntity()->getString("loginsCount"), "3");
    EXPECT_EQ(saves_->getCommonEntity()->getString("coins"), "12");
    EXPECT_EQ(saves_->getNotificationsEntity()->getParameters().size(), 7u);

    const fs::path aside = FileUtils::getSetAsideFileName(FileUtils::getFullLoginFileName());
    EXPECT_EQ(TestSupport::readBytes(aside), damaged);
    EXPECT_EQ(TestSupport::permissionsOf(aside), 0600u);
    EXPECT_EQ(TestSupport::readBytes(FileUtils::getFullLoginFileName()),
              bom + "\ndeploymentType=temporary\ndeploymentUserID=device-42\nloginsCount=3\nsupportID=S1");

    EXPECT_TRUE(log.contains("Login.txt", Engine::Log::Type::error));
    EXPECT_TRUE(log.contains("\"deploymentUserID\"", Engine::Log::Type::error));
    // The error names the file and the key but neither of the two values, because a deployment
    // user id identifies the player and should not end up in a log.
    for (const auto& entry : log.entries()) {
        EXPECT_EQ(entry.message.find("device-42"), std::string::npos);
        EXPECT_EQ(entry.message.find("forged"), std::string::npos);
    }
}

// Garbage, NUL bytes, a file cut short or emptied: what the writer could not have written is
// dropped, the rest kept and completed with the defaults, and the original set aside.
TEST_F(SaveManagerTest, DamagedFileKeepsItsGoodPairsTakesTheDefaultsOfTheRestAndIsSetAside) {
    struct Case {
        std::string bytes;
        const char* logged;
    };
    const Case cases[] = {
        {"", "Common.txt is damaged (it holds no key=value pair)"},
        {bom, "Common.txt is damaged (it holds no key=value pair)"},
        {bom + "\ncoins=70" + std::string("\nwo\0rd=1", 8) + "\nstars=4",
         "Common.txt is damaged (line 3 has a key with a control character)"},
        {bom + "\n\x13\x07\xFF\xFE=\x01\ncoins=70\n\x02x=\nstars=4\nlangu",
         "Common.txt is damaged (lines 2 and 4 have keys with control characters, line 6 holds no \"=\")"},
    };
    // All cases share one data folder. Each round overwrites Common.txt and expects its own bytes
    // in the set-aside file, so a later damaged copy replaces the earlier one under the same name.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        Game::Managers::Save::Manager saves;
        saves.init();
        TestSupport::writeBytes(FileUtils::getFullCommonFileName(), c.bytes);
        TestSupport::LogCapture log;
        TestSupport::finish(saves.loadAsync());
        // The files on disk are compared below, so writes still queued must be finished first.
        AtomicFile::waitForPendingWrites();

        const Entity& common = *saves.getCommonEntity();
        // The first two cases hold no pair at all and end with the defaults 50 and 0; the other
        // two keep 70 and 4 from the file. Either way the damaged file is filled up to the full 28
        // keys, which does not happen to a short but well-formed one.
        const bool hasGoodPairs = c.bytes.find("coins=70") != std::string::npos;
        EXPECT_EQ(common.getString("coins"), hasGoodPairs ? "70" : "50");
        EXPECT_EQ(common.getString("stars"), hasGoodPairs ? "4" : "0");
        EXPECT_EQ(common.getString("languageID"), "ru");
        EXPECT_EQ(common.getParameters().size(), 28u);
        // One message per damaged file, however many of its lines are bad.
        EXPECT_EQ(log.count(Engine::Log::Type::error), 1u);
        EXPECT_TRUE(log.contains(c.logged, Engine::Log::Type::error));
        EXPECT_EQ(TestSupport::readBytes(FileUtils::getSetAsideFileName(FileUtils::getFullCommonFileName())), c.bytes);
        EXPECT_EQ(Entity::load(FileUtils::getFullCommonFileName())->getParameters(), common.getParameters());
        // The writer takes every key back.
        TestSupport::finish(saves.saveCommonAsync());
    }
}

namespace {

// Every file under the data folder with its bytes ("<dir>/" for a folder).
std::map<std::string, std::string> snapshotOf(const fs::path& root) {
    // Names are relative to the root, so two snapshots can be compared directly. The slash after a
    // folder's name keeps it distinct from an empty file, which would have the same empty value.
    // Comparing two maps thus shows added, removed, renamed and changed entries alike.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = fs::relative(entry.path(), root).string();
        files[entry.is_directory() ? name + "/" : name] = entry.is_directory() ? "" : TestSupport::readBytes(entry.path());
    }
    return files;
}

} // namespace

// A file of the saved game that is there but cannot be read (here a folder in its place, which
// opens and gives no byte) is no damage: the load fails naming it before anything is written or
// set aside, and once the file is mended the game loads as before.
TEST_F(SaveManagerTest, AFileThatCannotBeReadStopsTheLoadBeforeAnythingIsWritten) {
    const fs::path tournaments = dir_ / "data" / Game::Constants::tournamentsDir;
    // The places cover a key=value file read early and one read late, the shop text, the journal
    // and a tournament file outside the save folder. A failure at any of them must leave the
    // others alone, so the load has to find it before its first change.
    for (const fs::path& unreadable : {FileUtils::getFullCommonFileName(), FileUtils::getFullShopFileName(),
                                       FileUtils::getFullNotificationsFileName(),
                                       Game::Managers::Save::Journal::getPath(FileUtils::getFullDir()),
                                       tournaments / Game::Constants::tournamentRuFilename}) {
        SCOPED_TRACE(unreadable);
        fs::remove_all(dir_ / "data");
        saves_->init();
        fs::create_directories(tournaments);
        TestSupport::SavedGame::writeSaved("Common.txt", "coins=1200");
        // Damage that a load would set aside and write again, and a write a kill cut short.
        TestSupport::SavedGame::writeSaved("LevelEn.txt", "number=11\nnumber=12");
        TestSupport::writeBytes(AtomicFile::temporaryPath(FileUtils::getFullLoginFileName()), "half");
        // The file waits beside while a folder stands in its place.
        const fs::path held = dir_ / "held";
        // Only Common.txt exists at this point; in its round the real file is moved out and put
        // back later. In the other rounds the folder stands where nothing was. The holding place
        // is outside "data", so the snapshots do not see it.
        const bool isHeld = fs::exists(unreadable);
        if (isHeld) fs::rename(unreadable, held);
        fs::create_directory(unreadable);
        // Taken after the damage, the stray temporary file and the blocking folder are in place.
        // An equal snapshot after the load means that none of them was repaired or cleared.
        const auto before = snapshotOf(dir_ / "data");
        TestSupport::LogCapture log;
        Game::Managers::Save::Manager saves;
        try {
            TestSupport::finish(saves.loadAsync());
            ADD_FAILURE() << "the load went on";
        } catch (const Game::Managers::Save::UnreadableFileError& e) {
            EXPECT_EQ(e.getPath(), unreadable);
            EXPECT_EQ(e.getReason(), std::errc::is_a_directory);
            EXPECT_NE(std::string(e.what()).find(unreadable.string() + " cannot be read (Is a directory); nothing was changed"),
                      std::string::npos)
                << e.what();
        }
        AtomicFile::waitForPendingWrites();
        EXPECT_EQ(snapshotOf(dir_ / "data"), before);
        // The log stays empty too: the repeated key in LevelEn.txt is not reported by a load that
        // stops, because nothing has been done about it.
        EXPECT_EQ(log.entries().size(), 0u);

        fs::remove(unreadable);
        if (isHeld) fs::rename(held, unreadable);
        // A new manager, so nothing kept in memory by the failed load can help. It now repairs
        // LevelEn.txt as usual and keeps 11, the first of the two numbers.
        Game::Managers::Save::Manager mended;
        TestSupport::finish(mended.loadAsync());
        EXPECT_EQ(mended.getCommonEntity()->getString("coins"), "1200");
        EXPECT_EQ(mended.getLevelEntity("en")->getString("number"), "11");
    }
}

// A file larger than any game writes is damage, set aside unread with one line, and its file
// starts from its defaults; every other file keeps its values.
TEST_F(SaveManagerTest, AFileLargerThanAnyGameWritesIsSetAsideUnreadAndTheOthersKeepTheirValues) {
    using Saves = Game::Managers::Save::Manager;
    // One row for each of the nine files: what is written to it, how to read that value back from
    // a loaded manager, and the value expected when the file survives or falls back to its
    // defaults.
    struct Value {
        const char* file;
        const char* pair;
        std::function<std::optional<std::string>(const Saves&)> get;
        std::optional<std::string> kept;
        std::optional<std::string> byDefault;
    };
    // Getters for a language take an id while the others take none, so two helpers wrap the member
    // pointers into the same function type. They capture by copy because the returned functions
    // outlive the helper call.
    const auto entity = [](std::shared_ptr<Entity> (Saves::*getter)(std::string_view) const, const char* id, const char* key) {
        return [=](const Saves& saves) { return ((saves.*getter)(id))->getString(key); };
    };
    const auto single = [](const std::shared_ptr<Entity>& (Saves::*getter)() const, const char* key) {
        return [=](const Saves& saves) { return ((saves.*getter)())->getString(key); };
    };
    // Each kept value differs from its default, such as 1200 coins against 50. A file wrongly
    // reset, or one wrongly kept, therefore shows up in the comparison.
    const std::vector<Value> values = {
        {"Network.txt", "isNeedSync=true", single(&Saves::getNetworkEntity, "isNeedSync"), "true", "false"},
        {"Login.txt", "supportID=S-1", single(&Saves::getLoginEntity, "supportID"), "S-1", ""},
        {"Common.txt", "coins=1200", single(&Saves::getCommonEntity, "coins"), "1200", "50"},
        {"ShopProducts.json", "", [](const Saves& saves) { return std::optional(saves.getStrJsonShopProducts()); },
         "{\"version\":1}", ""},
        {"LevelEn.txt", "mistakes=2", entity(&Saves::getLevelEntity, "en", "mistakes"), "2", "0"},
        {"LevelRu.txt", "mistakes=3", entity(&Saves::getLevelEntity, "ru", "mistakes"), "3", "0"},
        {"DailyWordEn.txt", "word=river", entity(&Saves::getDailyWordEntity, "en", "word"), "river", ""},
        {"DailyWordRu.txt", "word=okno", entity(&Saves::getDailyWordEntity, "ru", "word"), "okno", ""},
        {"Notifications.txt", "id0ProviderID=9", single(&Saves::getNotificationsEntity, "id0ProviderID"), "9", ""},
    };
    // Every file takes its turn as the large one while the other eight stay as written, and the
    // folder is built anew each time so that nothing carries over between rounds.
    for (const Value& large : values) {
        SCOPED_TRACE(large.file);
        fs::remove_all(dir_ / "data");
        saves_->init();
        for (const Value& value : values) {
            // The shop file is plain text without pairs, so it is written directly from the
            // expected value instead of through writeSaved.
            if (std::string_view(value.file) == "ShopProducts.json") {
                TestSupport::writeBytes(FileUtils::getFullShopFileName(), *value.kept);
            } else {
                TestSupport::SavedGame::writeSaved(value.file, value.pair);
            }
        }
        const fs::path path = FileUtils::getFullDir() / large.file;
        // Sparse: the bytes would not fit in memory if they were read.
        fs::resize_file(path, std::uintmax_t{8} << 30);
        TestSupport::LogCapture log;
        Saves saves;
        TestSupport::finish(saves.loadAsync());
        AtomicFile::waitForPendingWrites();

        // An ASSERT, because the lines below index the first entry and would read past the end of
        // an empty list.
        ASSERT_EQ(log.entries().size(), 1u);
        EXPECT_EQ(log.entries()[0].type, Engine::Log::Type::error);
        EXPECT_NE(log.entries()[0].message.find(std::string(large.file) + " is damaged (it holds more than 1048576 bytes"),
                  std::string::npos)
            << log.entries()[0].message;
        EXPECT_NE(log.entries()[0].message.find("set aside unread as " + std::string(large.file) + ".bad"), std::string::npos);
        // The full 8 GiB size under the new name shows that the file was moved whole, not cut or
        // rewritten. Nothing takes its old place: in contrast to a damaged file that could be
        // read, the defaults exist in memory only until the next save.
        EXPECT_EQ(fs::file_size(FileUtils::getSetAsideFileName(path)), std::uintmax_t{8} << 30);
        EXPECT_FALSE(fs::exists(path));
        for (const Value& value : values) {
            // The addresses can be compared because both loops take references into the same
            // vector. Only the row being enlarged may show its default.
            EXPECT_EQ(value.get(saves), &value == &large ? value.byDefault : value.kept) << value.file;
        }
    }
}

// A file too large that cannot be set aside either is said to be so, and its defaults are used.
TEST_F(SaveManagerTest, AFileTooLargeThatCannotBeSetAsideIsNotClaimedSetAside) {
    saves_->init();
    TestSupport::writeBytes(FileUtils::getFullCommonFileName(), "x");
    // One byte over the limit is enough to make the file too large.
    fs::resize_file(FileUtils::getFullCommonFileName(), Game::Constants::maxSaveFileSize + 1);
    // A folder that is not empty where it would go.
    fs::create_directories(FileUtils::getSetAsideFileName(FileUtils::getFullCommonFileName()) / "kept");
    TestSupport::LogCapture log;
    TestSupport::finish(saves_->loadAsync());
    EXPECT_EQ(log.count(Engine::Log::Type::error), 1u);
    EXPECT_TRUE(log.contains("Common.txt is damaged (it holds more than", Engine::Log::Type::error));
    EXPECT_TRUE(log.contains("cannot be set aside", Engine::Log::Type::error));
    // The message must not promise a copy that does not exist, as a player might look for it
    // there.
    EXPECT_FALSE(log.contains("set aside unread as", Engine::Log::Type::error));
    EXPECT_EQ(saves_->getCommonEntity()->getString("coins"), "50");
}

// A leftover temporary file is an unfinished write: it is deleted and its content never read as
// Network data. An invalid byte inside a value is no reason to drop the pair. The byte FF, which
// cannot occur in UTF-8, becomes the replacement character U+FFFD, stored as EF BF BD, and the
// letters around it stay.
TEST_F(SaveManagerTest, LoadClearsStrayTemporaryFilesAndReadsBadUtf8Leniently) {
    saves_->init();
    TestSupport::writeBytes(AtomicFile::temporaryPath(FileUtils::getFullNetworkFileName()), bom + "\nisNeed");
    TestSupport::writeBytes(FileUtils::getFullCommonFileName(), bom + "\nusername=B\xFFob");
    TestSupport::finish(saves_->loadAsync());
    EXPECT_FALSE(fs::exists(AtomicFile::temporaryPath(FileUtils::getFullNetworkFileName())));
    EXPECT_EQ(saves_->getCommonEntity()->getString("username"), "B\xEF\xBF\xBDob");
}

// Saving before a load throws, both from the synchronous call and through the awaited one, since
// there is no entity to write yet. After a load the synchronous saves have the file on disk when
// they return, so it can be read straight away.
TEST_F(SaveManagerTest, LevelFilesCanBeSavedSynchronously) {
    EXPECT_THROW(saves_->saveLevelEn(), std::logic_error);
    EXPECT_THROW(TestSupport::finish(saves_->saveCommonAsync()), std::logic_error);
    load();
    saves_->getLevelEntity("en")->addOrUpdate("mistakes", 4);
    saves_->saveLevelEn();
    EXPECT_EQ(Entity::load(FileUtils::getFullLevelEnFileName())->getString("mistakes"), "4");
    saves_->saveLevelRu();
    EXPECT_EQ(Entity::load(FileUtils::getFullLevelRuFileName())->getString("pool"), "6");
}

// The shop text is opaque to the saving code: non-ASCII bytes and the final newline come back
// unchanged, with no byte order mark put in front.
TEST_F(SaveManagerTest, ShopProductsTextIsWrittenAsItIs) {
    load();
    const std::string document = "{\"version\":1,\"name\":\"\xD0\x9C\xD0\xB8\xD1\x80\"}\n";
    saves_->setStrJsonShopProducts(document);
    TestSupport::finish(saves_->saveStrJsonShopProductsAsync());
    EXPECT_EQ(TestSupport::readBytes(FileUtils::getFullShopFileName()), document);
    saves_->setDefaultStrJsonShopProducts();
    EXPECT_EQ(saves_->getStrJsonShopProducts(), "");
}

// A failed file does not end the save. Network.txt fails, yet the files after it are still
// written, and the failure is thrown once at the end with the names gathered. The two names stand
// in the order in which the files are saved, not alphabetically, so Network.txt comes before
// LevelRu.txt.
TEST_F(SaveManagerTest, SaveAllTriesEveryFileAndFailsNamingEachOneNotSaved) {
    load();
    // A folder in the way of a temporary file: those two files cannot be written.
    fs::create_directory(AtomicFile::temporaryPath(FileUtils::getFullNetworkFileName()));
    fs::create_directory(AtomicFile::temporaryPath(FileUtils::getFullLevelRuFileName()));
    saves_->getCommonEntity()->addOrUpdate("coins", 75);
    TestSupport::LogCapture log;
    try {
        TestSupport::finish(saves_->saveAllAsync());
        ADD_FAILURE() << "the save reported success";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Network.txt, LevelRu.txt"), std::string::npos) << e.what();
    }
    EXPECT_EQ(log.count(Engine::Log::Type::error), 2u);
    EXPECT_TRUE(log.contains("saving Network.txt failed", Engine::Log::Type::error));
    EXPECT_TRUE(log.contains("saving LevelRu.txt failed", Engine::Log::Type::error));
    // With the two that failed, these seven make up the nine files of a full save.
    for (const char* name : {"Login.txt", "Common.txt", "ShopProducts.json", "LevelEn.txt", "DailyWordEn.txt",
                             "DailyWordRu.txt", "Notifications.txt"}) {
        EXPECT_TRUE(fs::is_regular_file(FileUtils::getFullDir() / name)) << name;
    }
    EXPECT_EQ(Entity::load(FileUtils::getFullCommonFileName())->getString("coins"), "75");
}

// Here init and loadAsync differ on purpose: init throws with the path, while the load logs one
// error and goes on with defaults. The plain file in the way is not treated as damaged save data,
// so it is neither renamed nor overwritten.
TEST_F(SaveManagerTest, SaveFolderThatIsAPlainFileGivesOneErrorNamingIt) {
    fs::create_directories(dir_ / "data");
    TestSupport::writeBytes(FileUtils::getFullDir(), "not a folder");
    try {
        saves_->init();
        ADD_FAILURE() << "init took a plain file for the save folder";
    } catch (const fs::filesystem_error& e) {
        EXPECT_EQ(e.path1(), FileUtils::getFullDir());
        EXPECT_NE(std::string(e.what()).find("not a folder"), std::string::npos) << e.what();
    }
    TestSupport::LogCapture log;
    TestSupport::finish(saves_->loadAsync());
    EXPECT_EQ(log.count(Engine::Log::Type::error), 1u);
    EXPECT_TRUE(log.contains(FileUtils::getFullDir().string() + " is taken by a file", Engine::Log::Type::error));
    EXPECT_FALSE(log.contains("set aside as", Engine::Log::Type::error));
    EXPECT_EQ(saves_->getCommonEntity()->getString("coins"), "50");
    EXPECT_EQ(TestSupport::readBytes(FileUtils::getFullDir()), "not a folder");
}

// The check is called on the class with an explicit path, so it needs no manager and no init. It
// may create the folder with its restricted permissions, but whatever it uses to try out writing
// is gone afterwards.
TEST_F(SaveManagerTest, CheckingTheFolderCreatesItAndLeavesNothingInIt) {
    Game::Managers::Save::Manager::checkFolderIsWritable(FileUtils::getFullDir(dir_ / "data"));
    EXPECT_EQ(FileUtils::getFullDir(dir_ / "data"), FileUtils::getFullDir());
    EXPECT_EQ(TestSupport::permissionsOf(FileUtils::getFullDir()), 0700u);
    EXPECT_TRUE(savedFiles().empty());
}

// Two games started on one folder check it at the same time.
TEST_F(SaveManagerTest, ChecksOfGamesStartingAtOnceOnOneFolderAllPass) {
    // The path is worked out once before forking, so all children use the same folder, which does
    // not exist yet. Creating it is thus part of what they compete for.
    const fs::path dir = FileUtils::getFullDir(dir_ / "data");
    std::vector<pid_t> children;
    for (int c = 0; c < 4; ++c) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child must leave through _exit. Returning from the test would run the fixture's
        // destructors in the child and delete the folder the others still use, and would let the
        // test runner carry on twice. Failures are counted over 200 rounds, and the exit status
        // passes back only whether there were any.
        if (child == 0) {
            int failures = 0;
            for (int i = 0; i < 200; ++i) {
                try {
                    Game::Managers::Save::Manager::checkFolderIsWritable(dir);
                } catch (const std::exception&) {
                    ++failures;
                }
            }
            ::_exit(failures == 0 ? 0 : 1);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        // Each child is waited for by its id, so none is left as a zombie. The exit status has a
        // meaning only if the child ended normally, hence WIFEXITED comes first.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a check failed beside another";
    }
    EXPECT_TRUE(savedFiles().empty());
}

// The file stands once as the data folder itself and once as its parent. In both cases the error
// carries the data folder's path, not that of the "Saved" folder below it, and says that something
// is not a directory.
TEST_F(SaveManagerTest, CheckingAFolderTakenByAFileFailsNamingThePath) {
    TestSupport::writeBytes(dir_ / "file", "not a folder");
    for (const fs::path& data : {dir_ / "file", dir_ / "file" / "below"}) {
        SCOPED_TRACE(data);
        try {
            Game::Managers::Save::Manager::checkFolderIsWritable(FileUtils::getFullDir(data));
            ADD_FAILURE() << "a plain file was taken for a folder";
        } catch (const fs::filesystem_error& e) {
            EXPECT_EQ(e.code(), std::errc::not_a_directory) << e.what();
            EXPECT_EQ(e.path1(), data);
        }
    }
    EXPECT_EQ(TestSupport::readBytes(dir_ / "file"), "not a folder");
}

// A folder that already exists with wider permissions, 0755 here, is narrowed to its owner instead
// of being left as found.
TEST_F(SaveManagerTest, InitRestrictsAnExistingFolderOfThePlayer) {
    fs::create_directories(FileUtils::getFullDir());
    fs::permissions(FileUtils::getFullDir(), fs::perms(0755));
    saves_->init();
    EXPECT_EQ(TestSupport::permissionsOf(FileUtils::getFullDir()), 0700u);
}

// Going over RLIMIT_FSIZE raises SIGXFSZ, which ends a process by default; the write returns an
// error only if that signal is ignored or handled. The save must therefore end in an exception
// with file_too_large. The test runs in a child because the limit would otherwise hold for all
// later tests in this process.
TEST_F(SaveManagerTest, WriteOverTheFileSizeLimitFailsInsteadOfKillingTheGame) {
    load();
    saves_->getLevelEntity("en")->addOrUpdate("openedWords", std::string(64 * 1024, 'w'));
    // No write may be under way at the fork: the worker thread does not exist in the child, so
    // work it had begun would never be finished there.
    AtomicFile::waitForPendingWrites();
    // The child has only this thread; nothing else writes while it runs.
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The level file holds more than 64 KiB because of openedWords, so a limit of 4096 bytes
        // is certain to be passed. Soft and hard limits are set alike.
        const rlimit limit{4096, 4096};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(3);
        int code = 1;
        try {
            saves_->init();
            saves_->saveLevelEn();
        } catch (const fs::filesystem_error& e) {
            code = e.code() == std::errc::file_too_large ? 0 : 2;
        } catch (...) {
            code = 2;
        }
        ::_exit(code);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Checked before the exit code, which is undefined for a process ended by a signal. This is
    // the line that fails if the signal gets through.
    ASSERT_FALSE(WIFSIGNALED(status)) << "killed by signal " << WTERMSIG(status);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the write did not fail; 2: it failed otherwise; 3: no limit";
    // The load before the fork wrote nothing, so the file did not exist beforehand and a failed
    // save must not have created it.
    EXPECT_FALSE(fs::exists(FileUtils::getFullLevelEnFileName())) << "nothing half-written is left in place";
}

// Defaults are written into the existing entity: "coins" goes from 999 back to 50, and "custom",
// which has no default, stays. The object itself is not replaced, so a pointer taken before the
// reset still sees the live values.
TEST_F(SaveManagerTest, DefaultsReplaceTheirKeysAndKeepTheOthers) {
    load();
    auto common = saves_->getCommonEntity();
    common->addOrUpdate("coins", 999);
    common->addOrUpdate("custom", "kept");
    saves_->setDefaultAll();
    EXPECT_EQ(common->getString("coins"), "50");
    EXPECT_EQ(common->getString("custom"), "kept");
    EXPECT_EQ(saves_->getCommonEntity(), common);
}

namespace {

using TestSupport::SavedGame;
using Game::Types::DateTime;

// The result of fromParts is dereferenced unchecked, so the parts must form a real date and time.
DateTime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return *DateTime::fromParts(year, month, day, hour, minute, second);
}

} // namespace

// With no files on disk, the defaults alone must give a playable model in either language. The
// culture decides the language and with it the pool, 8 for English and 6 for Russian.
TEST(SaveManagerApply, DefaultFilesGiveANewPlayer) {
    const std::pair<const char*, int> cultures[] = {{"en-US", 8}, {"ru-RU", 6}};
    for (const auto& [culture, pool] : cultures) {
        SavedGame game(culture);
        game.load();
        game.saves->applyAll();
        const auto& m = *game.model;
        EXPECT_EQ(m.getCoinsCount(), 50);
        EXPECT_EQ(m.getHintLightCount(), 1);
        EXPECT_EQ(m.getHintHammerCount(), 1);
        EXPECT_EQ(m.getHintZipperCount(), 1);
        EXPECT_EQ(m.getHintCrosswordWordDescsCount(), 1);
        EXPECT_EQ(m.getHintAdditionalWordDescsCount(), 1);
        EXPECT_TRUE(m.getIsSoundsEnabled());
        EXPECT_TRUE(m.getIsMusicEnabled());
        EXPECT_FALSE(m.getIsTutorialPlayPassed());
        EXPECT_FALSE(m.getIsTutorialDictionaryHintPassed());
        EXPECT_EQ(m.getLevelPoolNumber(), pool) << culture;
        EXPECT_EQ(m.getLevelNumber(), 1);
        EXPECT_EQ(m.getMaxLevelNumber(), 1);
        EXPECT_EQ(m.getDeploymentType(), Game::Managers::InternalData::DeploymentType::temporary);
        EXPECT_EQ(m.getLastLoginTime(), at(2021, 8, 8));
        // A login record is present even though nobody has logged in; user id 0 and an empty token
        // mark it as blank, so readers need no null check after applyAll.
        ASSERT_NE(m.getLoginData(), nullptr);
        EXPECT_EQ(m.getLoginData()->getUserID(), 0);
        EXPECT_EQ(m.getLoginData()->getToken(), "");
        EXPECT_FALSE(m.getLoginData()->getIsNewUser());
        EXPECT_EQ(m.getDailyWordTime(), at(2024, 5, 6, 7, 8, 9));
    }
}

// Follows values from four files into the model and mixes in awkward ones: "TRUE" in capitals is
// accepted as true, "abc" for coins is not a number and gives 50, and some level keys are empty or
// missing.
TEST(SaveManagerApply, StoredValuesReachTheModel) {
    SavedGame game;
    SavedGame::writeSaved("Login.txt", "deploymentType=facebook\ndeploymentUserID=dev-7\nsupportID=S-1\nloginsCount=4\n"
                                       "lastLoginTime=2024 1 2 3 4 5\n");
    SavedGame::writeSaved("Common.txt", "languageID=en\nstars=12\ncoins=abc\nisMusic=TRUE\nisSounds=true\nusername=Ann\n"
                                        "experience=77\nlightHints=3\nisTutorialLevel8Passed=true\n"
                                        "lightHintForAdvertisingLastUsedTime=2023 12 31 23 59 58\n");
    SavedGame::writeSaved("LevelEn.txt", "pool=8\nnumber=37\nopenedWords=\nopenedLetters=1-2\nexperience=15\nmistakes=2\n"
                                         "isUsedAdditionalWordDescsHint=true\n");
    SavedGame::writeSaved("DailyWordEn.txt", "time=2024 5 1 0 0 0\nword=river\nopenedLetters=0 2\n");
    game.load();
    auto& m = *game.model;
    // Set before applyAll so that a field left alone can be told from one that was cleared.
    // LevelEn.txt has an empty openedWords and no openedAdditionalWords, and both fields must keep
    // these values.
    m.setOpenedWords("0 1");
    m.setOpenedAdditionalWords("3");
    game.saves->applyAll();

    EXPECT_EQ(m.getDeploymentType(), Game::Managers::InternalData::DeploymentType::facebook);
    EXPECT_EQ(m.getLoginData()->getDeploymentUserID(), "dev-7");
    EXPECT_EQ(m.getLoginData()->getSupportID(), "S-1");
    EXPECT_EQ(m.getLoginsCount(), 4);
    EXPECT_EQ(m.getLastLoginTime(), at(2024, 1, 2, 3, 4, 5));
    EXPECT_EQ(m.getStarsCount(), 12);
    // The previous star count is set along with the current one, so right after loading the two
    // show no difference. The opened letters of the daily word below are handled the same way.
    EXPECT_EQ(m.getPrevStarsCount(), 12);
    // A value that does not parse takes its key's default (the range table below).
    EXPECT_EQ(m.getCoinsCount(), 50);
    EXPECT_TRUE(m.getIsMusicEnabled());
    EXPECT_TRUE(m.getIsSoundsEnabled());
    EXPECT_EQ(m.getUsermame(), "Ann");
    EXPECT_EQ(m.getExperienceCount(), 77);
    EXPECT_EQ(m.getHintLightCount(), 3);
    EXPECT_TRUE(m.getIsTutorialLevel8Passed());
    EXPECT_FALSE(m.getIsTutorialLevel7Passed());
    EXPECT_EQ(m.getLightHintForAdvertisingLastUsedTime(), at(2023, 12, 31, 23, 59, 58));
    EXPECT_EQ(m.getLevelNumber(), 37);
    EXPECT_EQ(m.getMaxLevelNumber(), 37);
    // An empty value, and a missing key, leave the field as it was.
    EXPECT_EQ(m.getOpenedWords(), "0 1");
    EXPECT_EQ(m.getOpenedAdditionalWords(), "3");
    EXPECT_EQ(m.getOpenedLetters(), "1-2");
    // Two different files have a key named "experience": this 15 comes from LevelEn.txt, while the
    // player's total of 77 comes from Common.txt.
    EXPECT_EQ(m.getLevelExperienceCount(), 15);
    EXPECT_EQ(m.getMistakesCountOnLevel(), 2);
    EXPECT_TRUE(m.getIsUsedAdditionalWordDescsHint());
    EXPECT_EQ(m.getDailyWordTime(), at(2024, 5, 1));
    EXPECT_EQ(m.getDailyWord(), Korvalin::Common::LetterString("river"));
    EXPECT_EQ(m.getDailyWordOpenedLetters(), "0 2");
    EXPECT_EQ(m.getDailyWordPrevOpenedLetters(), "0 2");
}

// The level numbers 10 and 20 and the two words show which pair of files was chosen. "RU" and "En"
// are accepted in any case without a message, while "de" falls back to English and is logged.
TEST(SaveManagerApply, TheSavedLanguageChoosesTheLevelAndDailyWordFiles) {
    struct Case {
        const char* saved;
        const char* languageID;
        int levelNumber;
        const char* word;
        bool isLogged;
    };
    const Case cases[] = {
        {"ru", "ru", 20, "окно", false},
        {"RU", "ru", 20, "окно", false},
        {"de", "en", 10, "river", true},
        {"En", "en", 10, "river", false},
    };
    for (const Case& c : cases) {
        SavedGame game;
        SavedGame::writeSaved("Common.txt", std::string("languageID=") + c.saved + "\n");
        SavedGame::writeSaved("LevelEn.txt", "pool=8\nnumber=10\n");
        SavedGame::writeSaved("LevelRu.txt", "pool=6\nnumber=20\n");
        SavedGame::writeSaved("DailyWordEn.txt", "word=river\n");
        SavedGame::writeSaved("DailyWordRu.txt", "word=окно\n");
        game.load();
        TestSupport::LogCapture log;
        game.saves->applyAll();
        EXPECT_EQ(game.model->getLanguageID(), c.languageID) << c.saved;
        EXPECT_EQ(game.model->getLevelNumber(), c.levelNumber) << c.saved;
        EXPECT_EQ(game.model->getDailyWord(), Korvalin::Common::LetterString(c.word)) << c.saved;
        EXPECT_EQ(log.contains("Common.txt holds a language id", Engine::Log::Type::error), c.isLogged) << c.saved;
    }
}

// Every reader of the Common file gets the same "en" or "ru", and a bad value is logged once.
TEST(SaveManagerApply, TheLanguageIdIsNormalizedOnceForEveryReader) {
    struct Case {
        const char* saved;
        const char* culture;
        const char* languageID;
        bool isLogged;
    };
    // Two fallbacks must be kept apart. A value that is present but neither language gives "en"
    // and an error, even under ru-RU. An empty or missing value is no error and follows the
    // culture: "ru" for ru-RU, "en" for de-DE.
    const Case cases[] = {
        {"languageID=xx\n", "ru-RU", "en", true},
        {"languageID=../x\n", "ru-RU", "en", true},
        {"languageID=e\x1bn\n", "ru-RU", "en", true},
        {"languageID=RU\n", "en-US", "ru", false},
        {"languageID=\n", "ru-RU", "ru", false},
        {"coins=5\n", "ru-RU", "ru", false},
        {"coins=5\n", "de-DE", "en", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        SavedGame game(c.culture);
        SavedGame::writeSaved("Common.txt", c.saved);
        game.load();
        TestSupport::LogCapture log;
        EXPECT_EQ(game.saves->normalizeLanguageID(), c.languageID);
        // The normalized id is stored back into the entity. That is why applyAll and the second
        // call below find a good value and the error count stays at one.
        EXPECT_EQ(game.saves->getCommonEntity()->getString("languageID"), c.languageID);
        game.saves->applyAll();
        EXPECT_EQ(game.model->getLanguageID(), c.languageID);
        EXPECT_EQ(game.saves->normalizeLanguageID(), c.languageID);
        EXPECT_EQ(log.count(Engine::Log::Type::error), c.isLogged ? 1u : 0u);
        EXPECT_EQ(log.contains("Common.txt holds a language id that is neither", Engine::Log::Type::error), c.isLogged);
    }
}

// Each bad value falls back by itself, and its neighbours in the same file still apply. Deployment
// types are matched with their case, so "Temporary" gives unknown. A month of 13 and a stamp of
// only two numbers are both refused.
TEST(SaveManagerApply, UnusableValuesAreLoggedAndTheRestIsStillApplied) {
    SavedGame game;
    SavedGame::writeSaved("Login.txt", "deploymentType=Temporary\nlastLoginTime=yesterday\nloginsCount=4\n");
    SavedGame::writeSaved("Common.txt", "shopCoinsForAdvertisingLastUsedTime=2024 13 1 0 0 0\ncoins=80\n"
                                        "lightHintForAdvertisingLastUsedTime=1 2\n");
    SavedGame::writeSaved("DailyWordEn.txt", "time=soon\nword=river\n");
    TestSupport::LogCapture log;
    game.load();
    auto& m = *game.model;
    game.saves->applyAll();
    EXPECT_EQ(m.getDeploymentType(), Game::Managers::InternalData::DeploymentType::unknown);
    // A stamp that does not parse takes its key's default: a missing file's.
    EXPECT_EQ(m.getLastLoginTime(), at(2021, 8, 8));
    EXPECT_EQ(m.getLoginsCount(), 4);
    EXPECT_EQ(m.getShopCoinsForAdvertisingLastUsedTime(), at(2021, 8, 8));
    EXPECT_EQ(m.getLightHintForAdvertisingLastUsedTime(), at(2021, 8, 8));
    EXPECT_EQ(m.getCoinsCount(), 80);
    EXPECT_EQ(m.getDailyWordTime(), at(2024, 5, 6, 7, 8, 9));
    EXPECT_EQ(m.getDailyWord(), Korvalin::Common::LetterString("river"));
    // One error for each bad value: deploymentType and lastLoginTime from Login.txt, two
    // advertising times from Common.txt and the daily word's time.
    EXPECT_EQ(log.count(Engine::Log::Type::error), 5u);
    EXPECT_TRUE(log.contains("\"deploymentType\" of Login.txt names no deployment type", Engine::Log::Type::error));
    EXPECT_TRUE(log.contains("\"lastLoginTime\" of Login.txt holds \"yesterday\", which is no cross time stamp",
                             Engine::Log::Type::error));
    EXPECT_TRUE(log.contains("\"time\" of DailyWordEn.txt holds \"soon\", which is no cross time stamp", Engine::Log::Type::error));
}

TEST(SaveManagerApply, LevelNumberAndPoolAreKeptToTheShippedLevels) {
    struct Case {
        const char* level;
        int pool;
        int number;
        const char* openedWords;
        int experience;
    };
    // A number above the last level is brought down to it and keeps its progress: 5000 becomes the
    // count of English levels, with words "0 1" and experience 30. A number below 1 becomes 1, and
    // a pool other than 8 becomes 8; in both cases the opened items and the experience are
    // dropped, since they describe a different level. A wrong pool does not touch a good number,
    // so 12 stays 12.
    const Case cases[] = {
        {"pool=8\nnumber=5000\nopenedWords=0 1\nexperience=30\n", 8, Game::Constants::totalLevelsEnCount, "0 1", 30},
        // No level number: its progress belonged to a level no file tells.
        {"pool=8\nnumber=0\nopenedWords=0 1\n", 8, 1, "", 0},
        {"pool=7\nnumber=12\nopenedWords=0 1\nopenedLetters=1-1\nopenedAdditionalWords=2\n"
         "openedCrosswordWordDescs=0\nopenedAdditionalWordDescs=1\nexperience=30\n",
         8, 12, "", 0},
        {"pool=6\nnumber=-4\nopenedWords=2\n", 8, 1, "", 0},
        {"pool=x\nnumber=3\n", 8, 3, "", 0},
    };
    for (const Case& c : cases) {
        SavedGame game;
        SavedGame::writeSaved("LevelEn.txt", c.level);
        game.load();
        game.saves->applyAll();
        const auto& m = *game.model;
        EXPECT_EQ(m.getLevelPoolNumber(), c.pool) << c.level;
        EXPECT_EQ(m.getLevelNumber(), c.number) << c.level;
        EXPECT_EQ(m.getMaxLevelNumber(), c.number) << c.level;
        EXPECT_EQ(m.getOpenedWords(), c.openedWords) << c.level;
        EXPECT_EQ(m.getLevelExperienceCount(), c.experience) << c.level;
        // Rows that lose their opened words must lose the other four kinds of progress as well.
        // The third row is the one that fills all of these keys, so it is the row that proves the
        // clearing.
        if (c.pool != 8 || std::string(c.openedWords).empty()) {
            EXPECT_EQ(m.getOpenedLetters(), "") << c.level;
            EXPECT_EQ(m.getOpenedAdditionalWords(), "") << c.level;
            EXPECT_EQ(m.getOpenedCrosswordWordDescs(), "") << c.level;
            EXPECT_EQ(m.getOpenedAdditionalWordDescs(), "") << c.level;
        }
    }
}

// An empty supportID and a missing deploymentUserID both end as empty strings in a record that
// exists, rather than as no record at all.
TEST(SaveManagerApply, LoginFileWithoutIdentityStillGivesALoginRecord) {
    SavedGame game;
    SavedGame::writeSaved("Login.txt", "supportID=\nloginsCount=2\n");
    game.load();
    game.saves->applyAll();
    const auto& login = game.model->getLoginData();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->getDeploymentUserID(), "");
    EXPECT_EQ(login->getSupportID(), "");
    EXPECT_EQ(login->getUserID(), 0);
    EXPECT_EQ(login->getToken(), "");
    EXPECT_FALSE(login->getIsNewUser());
}

// The game is made but not loaded, so there are no entities to apply; this is reported as an error
// of call order instead of silently giving defaults.
TEST(SaveManagerApply, NeedsTheLoadedFiles) {
    SavedGame game;
    EXPECT_THROW(game.saves->applyAll(), std::logic_error);
}

TEST(SaveManagerApply, SavedShopProductsBecomeTheCatalogueWhenValid) {
    const std::string valid =
        R"({"type":"shopProducts","version":1,"products":[{"id":"b1","name":"Pile","description":"Coins",)"
        R"("type":"bundle","priority":1,"cost":120,"content":[{"name":"coin","value":500}]}]})";
    struct Case {
        std::string text;
        bool isApplied;
        const char* logged;
    };
    // Empty text, or text of white space only, means that no products were saved and is passed
    // over silently. Text that is there but unusable, through its version, cut-off JSON or a wrong
    // top-level type, is logged once and leaves the catalogue as it was.
    const Case cases[] = {
        {valid, true, nullptr},
        {"", false, nullptr},
        {" \n\t", false, nullptr},
        {R"({"type":"shopProducts","version":2,"products":[]})", false, "Shop products json file has invalid version 2!"},
        {"{\"type\":", false, "ShopProducts.json cannot be read"},
        {"[]", false, "ShopProducts.json cannot be read"},
    };
    for (const Case& c : cases) {
        SavedGame game;
        TestSupport::writeBytes(Game::Managers::Save::FileUtils::getFullShopFileName(), c.text);
        game.load();
        // An empty catalogue set beforehand serves as a marker. The comparisons below are between
        // pointers, so they tell whether the model's catalogue was replaced, not merely whether it
        // looks the same.
        auto before = std::make_shared<const Game::Types::Shop::Products>(std::vector<Game::Types::Shop::Pass>{},
                                                                          std::vector<Game::Types::Shop::Bundle>{});
        game.model->setShopProducts(before);
        TestSupport::LogCapture log;
        game.saves->applyAll();
        const auto& products = game.model->getShopProducts();
        if (c.isApplied) {
            ASSERT_NE(products, before) << c.text;
            ASSERT_EQ(products->getBundles().size(), 1u);
            EXPECT_EQ(products->getBundles()[0].getID(), "b1");
        } else {
            EXPECT_EQ(products, before) << c.text;
        }
        EXPECT_EQ(log.count(Engine::Log::Type::error), c.logged ? 1u : 0u) << c.text;
        if (c.logged) {
            EXPECT_TRUE(log.contains(c.logged, Engine::Log::Type::error)) << c.text;
        }
    }
}

// A journal holds the full new content of every file in one joint save. The load replays it first:
// coins become 99 instead of the 10 on disk, and LevelEn.txt, which did not exist, gives number 5.
// Without the replay only part of the joint save could be in effect.
TEST_F(SaveManagerTest, AUnitCutShortByTheLastRunIsCompletedBeforeTheFilesAreRead) {
    saves_->init();
    namespace Save = Game::Managers::Save;
    TestSupport::writeBytes(FileUtils::getFullCommonFileName(), bom + "\ncoins=10");
    TestSupport::writeBytes(Save::Journal::getPath(FileUtils::getFullDir()),
                            Save::Journal::encode({{"Common.txt", bom + "\ncoins=99"}, {"LevelEn.txt", bom + "\nnumber=5"}}));
    TestSupport::finish(saves_->loadAsync());
    EXPECT_EQ(saves_->getCommonEntity()->getString("coins"), "99");
    EXPECT_EQ(saves_->getLevelEntity("en")->getString("number"), "5");
    // The journal has to go once it is applied, or the next load would put its old content over
    // newer saves.
    EXPECT_FALSE(fs::exists(Save::Journal::getPath(FileUtils::getFullDir())));
}

// Cutting the last two bytes leaves a journal that is no longer complete. It must be refused as a
// whole: coins stay at 10 although the start of the journal still holds the new text for
// Common.txt. The journal is put aside under its own set-aside name, and the load goes on.
TEST_F(SaveManagerTest, ADamagedJournalIsSetAsideAndTheFilesAreReadAsTheyAre) {
    saves_->init();
    namespace Save = Game::Managers::Save;
    TestSupport::writeBytes(FileUtils::getFullCommonFileName(), bom + "\ncoins=10");
    const std::string journal = Save::Journal::encode({{"Common.txt", bom + "\ncoins=99"}});
    TestSupport::writeBytes(Save::Journal::getPath(FileUtils::getFullDir()), journal.substr(0, journal.size() - 2));
    TestSupport::LogCapture log;
    TestSupport::finish(saves_->loadAsync());
    EXPECT_EQ(saves_->getCommonEntity()->getString("coins"), "10");
    EXPECT_TRUE(fs::exists(FileUtils::getSetAsideFileName(Save::Journal::getPath(FileUtils::getFullDir()))));
    EXPECT_TRUE(log.contains("Journal.txt is damaged", Engine::Log::Type::error));
}

// The contents are fixed when saveTogetherAsync is called, not when the write happens. Coins are
// 70 at the call and 80 before the save is awaited, and the file must hold 70, matching the level
// and shop text of the same moment.
TEST_F(SaveManagerTest, SavingTogetherWritesEachFileAsItWasAtTheCall) {
    using File = Game::Managers::Save::Manager::File;
    EXPECT_THROW(TestSupport::finish(saves_->saveTogetherAsync({File::common})), std::logic_error);
    load();
    saves_->getCommonEntity()->addOrUpdate("coins", 70);
    saves_->getLevelEntity("en")->addOrUpdate("number", 3);
    saves_->setStrJsonShopProducts("{}");
    auto saving = saves_->saveTogetherAsync({File::common, File::levelEn, File::shopProducts});
    // The count goes up within the call itself and returns to 0 by the time the awaited save is
    // done.
    EXPECT_EQ(saves_->getSavesUnderWayCount(), 1);
    saves_->getCommonEntity()->addOrUpdate("coins", 80);
    TestSupport::finish(std::move(saving));
    EXPECT_EQ(saves_->getSavesUnderWayCount(), 0);
    EXPECT_EQ(Entity::load(FileUtils::getFullCommonFileName())->getString("coins"), "70");
    EXPECT_EQ(Entity::load(FileUtils::getFullLevelEnFileName())->getString("number"), "3");
    EXPECT_EQ(TestSupport::readBytes(FileUtils::getFullShopFileName()), "{}");
    // Only the three files asked for are written, and the exact list shows that neither a journal
    // nor a temporary file remains after a successful joint save.
    EXPECT_EQ(savedFiles(), (std::vector<std::string>{"Common.txt", "LevelEn.txt", "ShopProducts.json"}));
}

#include "data/save/Manager.h"

#include "data/internaldata/Manager.h"
#include "data/save/AtomicFile.h"
#include "data/save/FileUtils.h"
#include "support/AsyncWait.h"
#include "support/LogCapture.h"
#include "support/ScopedClock.h"
#include "support/SettingsOverride.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    SaveManagerTest() {
        model_ = std::make_unique<Game::Managers::InternalData::Manager>();
        saves_ = std::make_unique<Game::Managers::Save::Manager>();
    }

    void load() {
        saves_->init();
        TestSupport::finish(saves_->loadAsync());
    }

    std::vector<std::string> savedFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(FileUtils::getFullDir())) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TestSupport::TempDir dir_;
    TestSupport::SettingsOverride settings_{[this](Engine::Settings& s) {
        s.culture = "ru-RU";
        s.persistentDataPath = (dir_ / "data").string();
    }};
    TestSupport::ScopedClock clock_{TestSupport::utcTime(2024, 5, 6, 7, 8, 9)};
    std::unique_ptr<Game::Managers::InternalData::Manager> model_;
    std::unique_ptr<Game::Managers::Save::Manager> saves_;
};

std::set<std::string> keysOf(const Entity& entity) {
    std::set<std::string> keys;
    for (const auto& [key, value] : entity.getParameters()) keys.insert(key);
    return keys;
}

} // namespace

TEST_F(SaveManagerTest, InitCreatesTheFolderAndItsMissingParents) {
    EXPECT_FALSE(fs::exists(dir_ / "data"));
    saves_->init();
    EXPECT_TRUE(fs::is_directory(FileUtils::getFullDir()));
    EXPECT_EQ(FileUtils::getFullDir(), dir_ / "data" / "Saved");
    EXPECT_EQ(TestSupport::permissionsOf(FileUtils::getFullDir()), 0700u);
    saves_->init();
}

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
    EXPECT_EQ(common.getString("languageID"), "ru");
    EXPECT_EQ(common.getString("coins"), "50");
    EXPECT_EQ(common.getString("isMusic"), "true");
    EXPECT_EQ(common.getString("lightHintForAdvertisingLastUsedTime"), "2021 8 8 0 0 0");
    EXPECT_EQ(common.getString("isTutorialDictionaryHintPassed"), "false");
    EXPECT_EQ(saves_->getStrJsonShopProducts(), "");

    const auto& en = *saves_->getLevelEntity("en");
    const auto& ru = *saves_->getLevelEntity("ru");
    EXPECT_EQ(en.getParameters().size(), 18u);
    EXPECT_EQ(keysOf(en), keysOf(ru));
    EXPECT_EQ(en.getString("pool"), "8");
    EXPECT_EQ(ru.getString("pool"), "6");
    EXPECT_EQ(ru.getString("number"), "1");

    // The daily word's default time is the time of the load.
    EXPECT_EQ(saves_->getDailyWordEntity("en")->getParameters(),
              (Parameters{{"openedLetters", ""}, {"time", "2024 5 6 7 8 9"}, {"word", ""}}));
    EXPECT_EQ(saves_->getDailyWordEntity("ru")->getString("time"), "2024 5 6 7 8 9");

    std::set<std::string> notificationKeys;
    for (int id = 0; id <= 6; ++id) notificationKeys.insert("id" + std::to_string(id) + "ProviderID");
    EXPECT_EQ(keysOf(*saves_->getNotificationsEntity()), notificationKeys);
    for (const auto& [key, value] : saves_->getNotificationsEntity()->getParameters()) EXPECT_EQ(value, "");
}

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

TEST_F(SaveManagerTest, SaveAllWritesTheNineFiles) {
    load();
    saves_->getCommonEntity()->addOrUpdate("coins", 75);
    TestSupport::finish(saves_->saveAllAsync());
    EXPECT_EQ(savedFiles(), (std::vector<std::string>{"Common.txt", "DailyWordEn.txt", "DailyWordRu.txt", "LevelEn.txt",
                                                      "LevelRu.txt", "Login.txt", "Network.txt", "Notifications.txt",
                                                      "ShopProducts.json"}));
    EXPECT_EQ(fs::file_size(FileUtils::getFullShopFileName()), 0u);
    EXPECT_EQ(TestSupport::readBytes(FileUtils::getFullNetworkFileName()), bom + "\nisNeedSync=false");
    EXPECT_EQ(fs::file_size(FileUtils::getFullLoginFileName()), 100u);
    EXPECT_EQ(Entity::load(FileUtils::getFullCommonFileName())->getString("coins"), "75");
    for (const auto& name : savedFiles()) EXPECT_EQ(TestSupport::permissionsOf(FileUtils::getFullDir() / name), 0600u) << name;

    // A second process reads back what the first one wrote.
    Game::Managers::Save::Manager again;
    TestSupport::finish(again.loadAsync());
    EXPECT_EQ(again.getCommonEntity()->getParameters(), saves_->getCommonEntity()->getParameters());
    EXPECT_EQ(again.getLevelEntity("ru")->getParameters(), saves_->getLevelEntity("ru")->getParameters());
}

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
    EXPECT_EQ(saves_->getStrJsonShopProducts(), "{\"version\":1}");

    // The missing key is written again once a writer sets it.
    saves_->getCommonEntity()->addOrUpdate("coins", 10);
    TestSupport::finish(saves_->saveCommonAsync());
    EXPECT_EQ(TestSupport::readBytes(FileUtils::getFullCommonFileName()), bom + "\ncoins=10\nlanguageID=en\nstars=4");
}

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
    for (const auto& entry : log.entries()) {
        EXPECT_EQ(entry.message.find("device-42"), std::string::npos);
        EXPECT_EQ(entry.message.find("forged"), std::string::npos);
    }
}

TEST_F(SaveManagerTest, UnreadableFileIsSetAsideAndItsDefaultsAreUsed) {
    saves_->init();
    // A folder where the file should be: it opens, but cannot be read.
    fs::create_directory(FileUtils::getFullCommonFileName());
    fs::create_directory(FileUtils::getFullShopFileName());
    TestSupport::LogCapture log;
    TestSupport::finish(saves_->loadAsync());

    EXPECT_EQ(saves_->getCommonEntity()->getString("coins"), "50");
    EXPECT_EQ(saves_->getStrJsonShopProducts(), "");
    EXPECT_TRUE(fs::is_directory(FileUtils::getSetAsideFileName(FileUtils::getFullCommonFileName())));
    EXPECT_FALSE(fs::exists(FileUtils::getFullCommonFileName()));
    EXPECT_TRUE(log.contains("Common.txt cannot be read", Engine::Log::Type::error));
    TestSupport::finish(saves_->saveCommonAsync());
    EXPECT_EQ(Entity::load(FileUtils::getFullCommonFileName())->getString("coins"), "50");
}

TEST_F(SaveManagerTest, LoadClearsStrayTemporaryFilesAndReadsBadUtf8Leniently) {
    saves_->init();
    TestSupport::writeBytes(AtomicFile::temporaryPath(FileUtils::getFullNetworkFileName()), bom + "\nisNeed");
    TestSupport::writeBytes(FileUtils::getFullCommonFileName(), bom + "\nusername=B\xFFob");
    TestSupport::finish(saves_->loadAsync());
    EXPECT_FALSE(fs::exists(AtomicFile::temporaryPath(FileUtils::getFullNetworkFileName())));
    EXPECT_EQ(saves_->getCommonEntity()->getString("username"), "B\xEF\xBF\xBDob");
}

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

TEST_F(SaveManagerTest, ShopProductsTextIsWrittenAsItIs) {
    load();
    const std::string document = "{\"version\":1,\"name\":\"\xD0\x9C\xD0\xB8\xD1\x80\"}\n";
    saves_->setStrJsonShopProducts(document);
    TestSupport::finish(saves_->saveStrJsonShopProductsAsync());
    EXPECT_EQ(TestSupport::readBytes(FileUtils::getFullShopFileName()), document);
    saves_->setDefaultStrJsonShopProducts();
    EXPECT_EQ(saves_->getStrJsonShopProducts(), "");
}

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

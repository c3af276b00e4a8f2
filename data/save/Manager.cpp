#include "data/save/Manager.h"

#include "data/Constants.h"
#include "data/internaldata/Manager.h"
#include "data/save/AtomicFile.h"
#include "data/save/FileUtils.h"
#include "data/save/Reader.h"
#include "data/utils/TimeUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Worker.h"
#include "services/notification/NotificationID.h"

#include <array>
#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <sys/stat.h>

namespace Korvalin::Lumetria::Game::Managers::Save {
namespace {

namespace fs = std::filesystem;

const std::string owner = "Managers::Save::Manager: ";

// What the file worker found: the bytes, no file, or a file that cannot be read.
struct FileRead {
    std::optional<std::string> bytes;
    bool isUnreadable = false;
    std::string error;
};

Engine::Async<FileRead> readForLoadAsync(const fs::path& path) {
    return Engine::Worker::io().run([path] {
        FileRead read;
        // A write killed half-way leaves its temporary file; the real file is whole.
        AtomicFile::removeStrayTemporary(path);
        try {
            read.bytes = AtomicFile::read(path);
        } catch (const std::exception& e) {
            read.isUnreadable = true;
            read.error = e.what();
        }
        return read;
    });
}

// Moves a file that cannot be read out of the way, so that the next save can take its place.
Engine::Async<void> setAsideUnreadable(fs::path path) {
    // The task is bound to a local before it is awaited: g++ 12 destroys a capturing lambda
    // twice when it stands in the operand of co_await.
    Engine::Async<std::string> renaming = Engine::Worker::io().run([path] {
        std::error_code code;
        fs::rename(path, FileUtils::getSetAsideFileName(path), code);
        return code ? code.message() : std::string();
    });
    std::string error = co_await renaming;
    if (!error.empty()) {
        Engine::Log::error(owner + path.filename().string() + " could not be set aside either: " + error);
    }
}

Engine::Async<void> logFailureOf(Engine::Async<void> task, std::string what) {
    try {
        co_await task;
    } catch (const std::exception& e) {
        Engine::Log::error(owner + what + " failed: " + e.what());
    }
}

Engine::Async<void> notLoaded(const char* operation) {
    Engine::AsyncSource<void> failed;
    failed.setException(std::make_exception_ptr(
        std::logic_error(owner + operation + ": the save files are not loaded yet")));
    return failed.task();
}

} // namespace

void Manager::init() {
    const fs::path dir = FileUtils::getFullDir();
    if (dir.has_parent_path()) fs::create_directories(dir.parent_path());
    // The folder holds the login file with the account's credential: the owner's only.
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
        throw fs::filesystem_error(owner + "cannot create the save folder", dir,
                                   std::error_code(errno, std::system_category()));
    }
}

Engine::Async<std::shared_ptr<Entity>> Manager::loadEntityAsync(fs::path path) {
    const std::string name = path.filename().string();
    const fs::path aside = FileUtils::getSetAsideFileName(path);
    Engine::Async<FileRead> reading = readForLoadAsync(path);
    FileRead read = co_await reading;
    if (read.isUnreadable) {
        Engine::Log::error(owner + name + " cannot be read (" + read.error + "); it is set aside as " +
                           aside.filename().string() + " and its defaults are used");
        Engine::Async<void> settingAside = setAsideUnreadable(path);
        co_await settingAside;
        co_return nullptr;
    }
    if (!read.bytes) co_return nullptr;

    bool isDamaged = false;
    std::shared_ptr<Entity> entity;
    try {
        entity = std::shared_ptr<Entity>(new Entity(Reader::parse(*read.bytes, name)));
    } catch (const Reader::DuplicateKeyError&) {
        isDamaged = true;
    }
    if (!isDamaged) co_return entity;

    // Keep the first value of each key, keep the original for a look, and put the salvaged
    // pairs in place at once so the damage does not come back at the next start.
    Reader::Salvaged salvaged = Reader::parseKeepingFirst(*read.bytes);
    for (const std::string& key : salvaged.repeatedKeys) {
        Engine::Log::error(owner + "the key \"" + key + "\" stands more than once in " + name +
                           "; its first value is kept and the file is set aside as " + aside.filename().string());
    }
    entity = std::shared_ptr<Entity>(new Entity(std::move(salvaged.parameters)));
    Engine::Async<void> keeping = logFailureOf(AtomicFile::writeAsync(aside, std::move(*read.bytes)), "setting " + name + " aside");
    co_await keeping;
    Engine::Async<void> rewriting = logFailureOf(entity->saveAsync(path), "rewriting " + name);
    co_await rewriting;
    co_return entity;
}

Engine::Async<std::string> Manager::loadTextAsync(fs::path path) {
    const std::string name = path.filename().string();
    Engine::Async<FileRead> reading = readForLoadAsync(path);
    FileRead read = co_await reading;
    if (read.isUnreadable) {
        Engine::Log::error(owner + name + " cannot be read (" + read.error + "); it is set aside as " +
                           FileUtils::getSetAsideFileName(path).filename().string() + " and its default is used");
        Engine::Async<void> settingAside = setAsideUnreadable(path);
        co_await settingAside;
        co_return std::string();
    }
    if (!read.bytes) co_return std::string();
    co_return Reader::decodeLenient(*read.bytes);
}

Engine::Async<void> Manager::loadAsync() {
    struct EntityFile {
        std::shared_ptr<Entity> Manager::*entity;
        fs::path (*path)();
        void (Manager::*setDefaults)();
    };
    // The order of the files; the shop products text stands between Common and LevelEn.
    const std::array<EntityFile, 8> files{{
        {&Manager::entityNetwork_, &FileUtils::getFullNetworkFileName, &Manager::setDefaultNetworkEntityValues},
        {&Manager::entityLogin_, &FileUtils::getFullLoginFileName, &Manager::setDefaultLoginEntityValues},
        {&Manager::entityCommon_, &FileUtils::getFullCommonFileName, &Manager::setDefaultCommonEntityValues},
        {&Manager::entityLevelEn_, &FileUtils::getFullLevelEnFileName, &Manager::setDefaultLevelEnEntityValues},
        {&Manager::entityLevelRu_, &FileUtils::getFullLevelRuFileName, &Manager::setDefaultLevelRuEntityValues},
        {&Manager::entityDailyWordEn_, &FileUtils::getFullDailyWordEnFileName, &Manager::setDefaultDailyWordEnEntityValues},
        {&Manager::entityDailyWordRu_, &FileUtils::getFullDailyWordRuFileName, &Manager::setDefaultDailyWordRuEntityValues},
        {&Manager::entityNotifications_, &FileUtils::getFullNotificationsFileName, &Manager::setDefaultNotificationsEntityValues},
    }};
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (i == 3) {
            Engine::Async<std::string> loadingText = loadTextAsync(FileUtils::getFullShopFileName());
            strJsonShopProducts_ = co_await loadingText;
        }
        const EntityFile& file = files[i];
        Engine::Async<std::shared_ptr<Entity>> loading = loadEntityAsync(file.path());
        std::shared_ptr<Entity> entity = co_await loading;
        // Defaults only for a file that is missing (or could not be used).
        const bool isMissing = !entity;
        this->*file.entity = isMissing ? Entity::create() : std::move(entity);
        if (isMissing) (this->*file.setDefaults)();
    }
}

std::shared_ptr<Entity> Manager::getLevelEntity(std::string_view languageID) const {
    if (languageID == "en") return entityLevelEn_;
    if (languageID == "ru") return entityLevelRu_;
    return nullptr;
}

std::shared_ptr<Entity> Manager::getDailyWordEntity(std::string_view languageID) const {
    if (languageID == "en") return entityDailyWordEn_;
    if (languageID == "ru") return entityDailyWordRu_;
    return nullptr;
}

Engine::Async<void> Manager::saveEntityAsync(const std::shared_ptr<Entity>& entity, const fs::path& path) {
    if (!entity) return notLoaded(("saving " + path.filename().string()).c_str());
    return entity->saveAsync(path);
}

Engine::Async<void> Manager::saveNetworkAsync() { return saveEntityAsync(entityNetwork_, FileUtils::getFullNetworkFileName()); }
Engine::Async<void> Manager::saveLoginAsync() { return saveEntityAsync(entityLogin_, FileUtils::getFullLoginFileName()); }
Engine::Async<void> Manager::saveCommonAsync() { return saveEntityAsync(entityCommon_, FileUtils::getFullCommonFileName()); }
Engine::Async<void> Manager::saveLevelEnAsync() { return saveEntityAsync(entityLevelEn_, FileUtils::getFullLevelEnFileName()); }
Engine::Async<void> Manager::saveLevelRuAsync() { return saveEntityAsync(entityLevelRu_, FileUtils::getFullLevelRuFileName()); }
Engine::Async<void> Manager::saveDailyWordEnAsync() {
    return saveEntityAsync(entityDailyWordEn_, FileUtils::getFullDailyWordEnFileName());
}
Engine::Async<void> Manager::saveDailyWordRuAsync() {
    return saveEntityAsync(entityDailyWordRu_, FileUtils::getFullDailyWordRuFileName());
}
Engine::Async<void> Manager::saveNotificationsAsync() {
    return saveEntityAsync(entityNotifications_, FileUtils::getFullNotificationsFileName());
}

Engine::Async<void> Manager::saveStrJsonShopProductsAsync() {
    return AtomicFile::writeAsync(FileUtils::getFullShopFileName(), strJsonShopProducts_);
}

void Manager::saveLevelEn() {
    if (!entityLevelEn_) throw std::logic_error(owner + "saveLevelEn(): the save files are not loaded yet");
    entityLevelEn_->save(FileUtils::getFullLevelEnFileName());
}

void Manager::saveLevelRu() {
    if (!entityLevelRu_) throw std::logic_error(owner + "saveLevelRu(): the save files are not loaded yet");
    entityLevelRu_->save(FileUtils::getFullLevelRuFileName());
}

Engine::Async<void> Manager::saveAllAsync() {
    using Save = Engine::Async<void> (Manager::*)();
    for (Save save : {&Manager::saveNetworkAsync, &Manager::saveLoginAsync, &Manager::saveCommonAsync,
                      &Manager::saveStrJsonShopProductsAsync, &Manager::saveLevelEnAsync, &Manager::saveLevelRuAsync,
                      &Manager::saveDailyWordEnAsync, &Manager::saveDailyWordRuAsync, &Manager::saveNotificationsAsync}) {
        Engine::Async<void> saving = (this->*save)();
        co_await saving;
    }
}

void Manager::setDefaultNetworkEntityValues() {
    if (!entityNetwork_) entityNetwork_ = Entity::create();
    entityNetwork_->addOrUpdate("isNeedSync", false);
}

void Manager::setDefaultLoginEntityValues() {
    if (!entityLogin_) entityLogin_ = Entity::create();
    Entity& e = *entityLogin_;
    e.addOrUpdate("deploymentType", "temporary");
    e.addOrUpdate("deploymentUserID", "");
    e.addOrUpdate("supportID", "");
    e.addOrUpdate("loginsCount", 0);
    e.addOrUpdate("lastLoginTime", Utils::TimeUtils::toCrossTimeStampString(*Types::DateTime::fromParts(2021, 8, 8, 0, 0, 0)));
}

void Manager::setDefaultCommonEntityValues() {
    auto* model = InternalData::Manager::getInstance();
    if (!model) {
        throw std::logic_error(owner + "the Common defaults need the player model, which does not exist");
    }
    if (!entityCommon_) entityCommon_ = Entity::create();
    Entity& e = *entityCommon_;
    const std::string advertisingTime =
        Utils::TimeUtils::toCrossTimeStampString(*Types::DateTime::fromParts(2021, 8, 8, 0, 0, 0));
    e.addOrUpdate("languageID", model->getLanguageID());
    e.addOrUpdate("isSounds", true);
    e.addOrUpdate("isMusic", true);
    e.addOrUpdate("experience", 0);
    e.addOrUpdate("username", "");
    e.addOrUpdate("coins", Constants::defaultCoinsCount);
    e.addOrUpdate("stars", 0);
    e.addOrUpdate("shopCoinsForAdvertisingLastUsedTime", advertisingTime);
    e.addOrUpdate("lightHints", Constants::defaultHintLightCount);
    e.addOrUpdate("hammerHints", Constants::defaultHintHammerCount);
    e.addOrUpdate("zipperHints", Constants::defaultHintZipperCount);
    e.addOrUpdate("lightHintForAdvertisingLastUsedTime", advertisingTime);
    e.addOrUpdate("crosswordWordDescsHints", Constants::defaultHintCrosswordWordDescsCount);
    e.addOrUpdate("additionalWordDescsHints", Constants::defaultHintAdditionalWordDescsCount);
    for (const char* key : {"isTutorialPlayPassed", "isTutorialDailyWordPassed", "isTutorialBackgroundsPassed",
                            "isTutorialTournamentPassed", "isTutorialLevel1Passed", "isTutorialLevel2Passed",
                            "isTutorialLevel3Passed", "isTutorialLevel4Passed", "isTutorialLevel5Passed",
                            "isTutorialLevel6Passed", "isTutorialLevel7Passed", "isTutorialLevel8Passed",
                            "isTutorialDictionaryPassed", "isTutorialDictionaryHintPassed"}) {
        e.addOrUpdate(key, false);
    }
}

void Manager::setDefaultStrJsonShopProducts() { strJsonShopProducts_.clear(); }

void Manager::setDefaultLevelValues(Entity& e, int pool) {
    e.addOrUpdate("pool", pool);
    e.addOrUpdate("number", Constants::defaultLevelNumber);
    e.addOrUpdate("openedWords", "");
    e.addOrUpdate("openedLetters", "");
    e.addOrUpdate("openedAdditionalWords", "");
    e.addOrUpdate("isLevelsPassed", false);
    e.addOrUpdate("openedCrosswordWordDescs", "");
    e.addOrUpdate("openedAdditionalWordDescs", "");
    e.addOrUpdate("experience", 0);
    e.addOrUpdate("mistakes", 0);
    e.addOrUpdate("earnedCoins", 0);
    e.addOrUpdate("usedLightHints", 0);
    e.addOrUpdate("usedHammerHints", 0);
    e.addOrUpdate("usedZipperHints", 0);
    e.addOrUpdate("isUsedCrosswordWordDescsHint", false);
    e.addOrUpdate("isUsedAdditionalWordDescsHint", false);
    e.addOrUpdate("usedCrosswordWordDescsAdvertisement", 0);
    e.addOrUpdate("usedAdditionalWordDescsAdvertisement", 0);
}

void Manager::setDefaultLevelEnEntityValues() {
    if (!entityLevelEn_) entityLevelEn_ = Entity::create();
    setDefaultLevelValues(*entityLevelEn_, Constants::lastLevelPoolNumberEn);
}

void Manager::setDefaultLevelRuEntityValues() {
    if (!entityLevelRu_) entityLevelRu_ = Entity::create();
    setDefaultLevelValues(*entityLevelRu_, Constants::lastLevelPoolNumberRu);
}

void Manager::setDefaultDailyWordValues(Entity& e) {
    e.addOrUpdate("time", Utils::TimeUtils::getCrossTimeStampString());
    e.addOrUpdate("word", "");
    e.addOrUpdate("openedLetters", "");
}

void Manager::setDefaultDailyWordEnEntityValues() {
    if (!entityDailyWordEn_) entityDailyWordEn_ = Entity::create();
    setDefaultDailyWordValues(*entityDailyWordEn_);
}

void Manager::setDefaultDailyWordRuEntityValues() {
    if (!entityDailyWordRu_) entityDailyWordRu_ = Entity::create();
    setDefaultDailyWordValues(*entityDailyWordRu_);
}

void Manager::setDefaultNotificationsEntityValues() {
    if (!entityNotifications_) entityNotifications_ = Entity::create();
    for (Notification::NotificationID id : Notification::allNotificationIDs) {
        entityNotifications_->addOrUpdate("id" + std::to_string(static_cast<int>(id)) + "ProviderID", "");
    }
}

void Manager::setDefaultAll() {
    setDefaultNetworkEntityValues();
    setDefaultLoginEntityValues();
    setDefaultCommonEntityValues();
    setDefaultStrJsonShopProducts();
    setDefaultLevelEnEntityValues();
    setDefaultLevelRuEntityValues();
    setDefaultDailyWordEnEntityValues();
    setDefaultDailyWordRuEntityValues();
    setDefaultNotificationsEntityValues();
}

} // namespace Korvalin::Lumetria::Game::Managers::Save

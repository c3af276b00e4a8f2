#include "data/save/Manager.h"

#include "common/extensions/StringExtensions.h"
#include "data/Constants.h"
#include "data/internaldata/Manager.h"
#include "data/internaldata/PlayerFields.h"
#include "data/save/AtomicFile.h"
#include "data/save/FileUtils.h"
#include "data/save/Reader.h"
#include "data/network/http/server/login/Data.h"
#include "data/utils/LanguageUtils.h"
#include "data/utils/TimeUtils.h"
#include "server/network/http/server/getshopproducts/JsonProductsRoot.h"
#include "server/utils/LevelUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Worker.h"
#include "services/notification/NotificationID.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <system_error>
#include <type_traits>

#include <sys/stat.h>
#include <unistd.h>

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

// Moves a file that cannot be read out of the way, so that the next save can take its place,
// and says which of the two happened: the log never claims a setting-aside that failed.
Engine::Async<void> setAsideUnreadable(fs::path path, std::string readError, std::string whatIsUsed) {
    // The task is bound to a local before it is awaited: g++ 12 destroys a capturing lambda
    // twice when it stands in the operand of co_await.
    Engine::Async<std::string> renaming = Engine::Worker::io().run([path] {
        std::error_code code;
        fs::rename(path, FileUtils::getSetAsideFileName(path), code);
        return code ? code.message() : std::string();
    });
    std::string error = co_await renaming;
    const std::string name = path.filename().string();
    if (error.empty()) {
        Engine::Log::error(owner + name + " cannot be read (" + readError + "); it is set aside as " +
                           FileUtils::getSetAsideFileName(path).filename().string() + " and " + whatIsUsed);
    } else {
        Engine::Log::error(owner + name + " cannot be read (" + readError + ") nor set aside (" + error + "); " +
                           whatIsUsed);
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
    // A write past the file size limit (ulimit -f) must fail with EFBIG and be reported like a
    // full disk, not kill the game in the middle of a save.
    std::signal(SIGXFSZ, SIG_IGN);
    const fs::path dir = FileUtils::getFullDir();
    if (dir.has_parent_path()) fs::create_directories(dir.parent_path());
    // The folder holds the login file with the account's credential: the owner's only.
    if (::mkdir(dir.c_str(), 0700) == 0) return;
    const int error = errno;
    if (error != EEXIST) {
        throw fs::filesystem_error(owner + "cannot create the save folder", dir,
                                   std::error_code(error, std::system_category()));
    }
    struct stat status {};
    if (::stat(dir.c_str(), &status) != 0) {
        throw fs::filesystem_error(owner + "cannot inspect the save folder", dir,
                                   std::error_code(errno, std::system_category()));
    }
    if (!S_ISDIR(status.st_mode)) {
        throw fs::filesystem_error(owner + "the save folder is taken by a file that is not a folder", dir,
                                   std::make_error_code(std::errc::not_a_directory));
    }
    // A folder made by an older version or by hand gets the same rights as a new one.
    if (status.st_uid == ::geteuid() && (status.st_mode & 07777) != 0700 && ::chmod(dir.c_str(), 0700) != 0) {
        throw fs::filesystem_error(owner + "cannot restrict the save folder", dir,
                                   std::error_code(errno, std::system_category()));
    }
}

bool Manager::checkFolderIsUsable() {
    const fs::path dir = FileUtils::getFullDir();
    std::error_code error;
    const fs::file_status status = fs::status(dir, error);
    if (!fs::exists(status) || fs::is_directory(status)) return true;
    Engine::Log::error(owner + "the save folder " + dir.string() +
                       " is taken by a file that is not a folder; nothing is read or set aside and the defaults are used");
    return false;
}

Engine::Async<std::shared_ptr<Entity>> Manager::loadEntityAsync(fs::path path) {
    const std::string name = path.filename().string();
    const fs::path aside = FileUtils::getSetAsideFileName(path);
    Engine::Async<FileRead> reading = readForLoadAsync(path);
    FileRead read = co_await reading;
    if (read.isUnreadable) {
        Engine::Async<void> settingAside = setAsideUnreadable(path, read.error, "its defaults are used");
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
    Engine::Async<FileRead> reading = readForLoadAsync(path);
    FileRead read = co_await reading;
    if (read.isUnreadable) {
        Engine::Async<void> settingAside = setAsideUnreadable(path, read.error, "its default is used");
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
    // One error for a save folder that is a plain file, instead of one per file.
    const bool isFolderUsable = checkFolderIsUsable();
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (i == 3 && isFolderUsable) {
            Engine::Async<std::string> loadingText = loadTextAsync(FileUtils::getFullShopFileName());
            strJsonShopProducts_ = co_await loadingText;
        }
        const EntityFile& file = files[i];
        std::shared_ptr<Entity> entity;
        if (isFolderUsable) {
            Engine::Async<std::shared_ptr<Entity>> loading = loadEntityAsync(file.path());
            entity = co_await loading;
        }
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
    struct File {
        Save save;
        std::string_view name;
    };
    const std::array<File, 9> files{{
        {&Manager::saveNetworkAsync, Constants::saveNetworkFilename},
        {&Manager::saveLoginAsync, Constants::saveLoginFilename},
        {&Manager::saveCommonAsync, Constants::saveCommonFilename},
        {&Manager::saveStrJsonShopProductsAsync, Constants::saveShopFilename},
        {&Manager::saveLevelEnAsync, Constants::saveLevelEnFilename},
        {&Manager::saveLevelRuAsync, Constants::saveLevelRuFilename},
        {&Manager::saveDailyWordEnAsync, Constants::saveDailyWordEnFilename},
        {&Manager::saveDailyWordRuAsync, Constants::saveDailyWordRuFilename},
        {&Manager::saveNotificationsAsync, Constants::saveNotificationsFilename},
    }};
    // One file that cannot be written must not cost the progress held in the others.
    std::string failures;
    for (const File& file : files) {
        Engine::Async<void> saving = (this->*file.save)();
        try {
            co_await saving;
        } catch (const std::exception& e) {
            Engine::Log::error(owner + "saving " + std::string(file.name) + " failed: " + e.what());
            failures += (failures.empty() ? "" : ", ") + std::string(file.name);
        }
    }
    if (!failures.empty()) throw std::runtime_error(owner + "saveAllAsync(): not saved: " + failures);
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
    e.addOrUpdate("languageID", model->getLanguageID());
    InternalData::PlayerFields::forEach([&e](const auto& field) {
        if (field.file == InternalData::PlayerFields::File::common) {
            e.addOrUpdate(field.key, InternalData::PlayerFields::toText(field.start()));
        }
    });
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

bool Manager::applyString(const Entity& entity, std::string_view key, const ApplyStringEvent& event) {
    if (!entity.checkDeep(key)) return false;
    event(*entity.getString(key));
    return true;
}

bool Manager::applyInt(const Entity& entity, std::string_view key, const ApplyIntEvent& event) {
    if (!entity.checkDeep(key)) return false;
    event(entity.getInt(key));
    return true;
}

bool Manager::applyBool(const Entity& entity, std::string_view key, const ApplyBoolEvent& event) {
    if (!entity.checkDeep(key)) return false;
    event(entity.getBool(key));
    return true;
}

bool Manager::applyFloat(const Entity& entity, std::string_view key, const ApplyFloatEvent& event) {
    if (!entity.checkDeep(key)) return false;
    event(entity.getFloat(key));
    return true;
}

void Manager::applyTime(const Entity& entity, std::string_view file, std::string_view key,
                        const std::function<void(const Types::DateTime&)>& event) {
    applyString(entity, key, [&](const std::string& value) {
        try {
            event(Utils::TimeUtils::fromCrossTimeStampString(value));
        } catch (const std::invalid_argument& e) {
            // One damaged value must not stop every later start.
            Engine::Log::error(owner + "\"" + std::string(key) + "\" of " + std::string(file) +
                               " is no cross time stamp (" + e.what() + "); it is not applied");
        }
    });
}

const Entity& Manager::requireLoaded(const std::shared_ptr<Entity>& entity, std::string_view operation) {
    if (!entity) throw std::logic_error(owner + std::string(operation) + ": the save files are not loaded yet");
    return *entity;
}

namespace {

InternalData::Manager& requireModel(std::string_view operation) {
    auto* model = InternalData::Manager::getInstance();
    if (!model) throw std::logic_error(owner + std::string(operation) + ": the player model does not exist");
    return *model;
}

} // namespace

void Manager::applyAll() {
    applyLoginEntityValues();
    applyCommonEntityValues();
    applyStrJsonShopProducts();
    applyLevelEntityValues();
    applyDailyWordEntityValues();
}

void Manager::applyLoginEntityValues() {
    const Entity& e = requireLoaded(entityLogin_, "applyLoginEntityValues()");
    InternalData::Manager& m = requireModel("applyLoginEntityValues()");
    applyString(e, "deploymentType", [&](const std::string& value) {
        if (auto type = InternalData::parseDeploymentType(value)) {
            m.setDeploymentType(*type);
        } else {
            Engine::Log::error(owner + "\"deploymentType\" of " + std::string(Constants::saveLoginFilename) +
                               " names no deployment type; it is not applied");
        }
    });
    auto loginData = std::make_shared<Network::Http::Server::Login::Data>();
    applyString(e, "deploymentUserID", [&](const std::string& value) { loginData->setDeploymentUserID(value); });
    loginData->setUserID(0);
    applyString(e, "supportID", [&](const std::string& value) { loginData->setSupportID(value); });
    loginData->setToken("");
    loginData->setIsNewUser(false);
    m.setLoginData(std::move(loginData));
    applyInt(e, "loginsCount", [&](int value) { m.setLoginsCount(value); });
    applyTime(e, Constants::saveLoginFilename, "lastLoginTime", [&](const Types::DateTime& time) { m.setLastLoginTime(time); });
}

void Manager::applyCommonEntityValues() {
    const Entity& e = requireLoaded(entityCommon_, "applyCommonEntityValues()");
    InternalData::Manager& m = requireModel("applyCommonEntityValues()");
    const std::string_view file = Constants::saveCommonFilename;
    applyString(e, "languageID", [&](const std::string& value) {
        m.setLanguageID(Utils::LanguageUtils::normalizeSavedLanguageID(value, file));
    });
    InternalData::PlayerFields::forEach([&](const auto& field) {
        if (field.file != InternalData::PlayerFields::File::common) return;
        using T = typename std::decay_t<decltype(field)>::Type;
        auto set = [&m, &field](T value) { field.set(m, std::move(value)); };
        if constexpr (std::is_same_v<T, bool>) applyBool(e, field.key, set);
        else if constexpr (std::is_same_v<T, int>) applyInt(e, field.key, set);
        else if constexpr (std::is_same_v<T, std::string>) applyString(e, field.key, set);
        else applyTime(e, file, field.key, set);
    });
    // The victory counts up from the stars the player came back with.
    if (e.checkDeep("stars")) m.setPrevStarsCount(m.getStarsCount());
}

void Manager::applyStrJsonShopProducts() {
    InternalData::Manager& m = requireModel("applyStrJsonShopProducts()");
    if (Common::Extensions::StringExtensions::trim(strJsonShopProducts_).empty()) return;
    using Network::Http::Server::GetShopProducts::JsonProductsRoot;
    std::string fault;
    std::optional<JsonProductsRoot> root = JsonProductsRoot::parse(strJsonShopProducts_, fault);
    if (!root) {
        // A damaged document must not stop the start: the shop keeps what it had.
        Engine::Log::error(owner + std::string(Constants::saveShopFilename) + " cannot be read (" + fault +
                           "); it is not applied");
        return;
    }
    // An invalid document is logged by the conversion and changes nothing.
    if (auto products = root->toProducts()) m.setShopProducts(std::make_shared<const Types::Shop::Products>(std::move(*products)));
}

void Manager::applyLevelEntityValues() {
    InternalData::Manager& m = requireModel("applyLevelEntityValues()");
    // Russian only for "ru"; English for every other id.
    const std::string languageID(m.getLanguageID() == Utils::LanguageUtils::russian ? Utils::LanguageUtils::russian
                                                                                     : Utils::LanguageUtils::english);
    const Entity& e = requireLoaded(getLevelEntity(languageID), "applyLevelEntityValues()");
    applyInt(e, "pool", [&](int value) { m.setLevelPoolNumber(value); });
    applyInt(e, "number", [&](int value) {
        const int number = Utils::LevelUtils::clampLevelNumber(languageID, value);
        m.setLevelNumber(number);
        m.setMaxLevelNumber(number);
    });
    applyString(e, "openedWords", [&](const std::string& value) { m.setOpenedWords(value); });
    applyString(e, "openedLetters", [&](const std::string& value) { m.setOpenedLetters(value); });
    applyString(e, "openedAdditionalWords", [&](const std::string& value) { m.setOpenedAdditionalWords(value); });
    applyBool(e, "isLevelsPassed", [&](bool value) { m.setIsLevelsPassed(value); });
    applyString(e, "openedCrosswordWordDescs", [&](const std::string& value) { m.setOpenedCrosswordWordDescs(value); });
    applyString(e, "openedAdditionalWordDescs", [&](const std::string& value) { m.setOpenedAdditionalWordDescs(value); });
    applyInt(e, "experience", [&](int value) { m.setLevelExperienceCount(value); });
    applyInt(e, "mistakes", [&](int value) { m.setMistakesCountOnLevel(value); });
    applyInt(e, "earnedCoins", [&](int value) { m.setEarnedCoinsCountOnLevel(value); });
    applyInt(e, "usedLightHints", [&](int value) { m.setUsedLightHintsCount(value); });
    applyInt(e, "usedHammerHints", [&](int value) { m.setUsedHammerHintsCount(value); });
    applyInt(e, "usedZipperHints", [&](int value) { m.setUsedZipperHintsCount(value); });
    applyBool(e, "isUsedCrosswordWordDescsHint", [&](bool value) { m.setIsUsedCrosswordWordDescsHint(value); });
    applyBool(e, "isUsedAdditionalWordDescsHint", [&](bool value) { m.setIsUsedAdditionalWordDescsHint(value); });
    applyInt(e, "usedCrosswordWordDescsAdvertisement",
             [&](int value) { m.setUsedCrosswordWordDescsAdvertisementCount(value); });
    applyInt(e, "usedAdditionalWordDescsAdvertisement",
             [&](int value) { m.setUsedAdditionalWordDescsAdvertisementCount(value); });

    // Saved progress means nothing in a pool whose levels do not ship: start the language's
    // last pool afresh at the same level number.
    if (!Utils::LevelUtils::checkLevelPoolNumber(languageID, m.getLevelPoolNumber())) {
        Engine::Log::warning(owner + "the saved level pool " + std::to_string(m.getLevelPoolNumber()) +
                             " is not shipped; the level progress starts afresh in pool " +
                             std::to_string(Utils::LevelUtils::getLastLevelPoolNumber(languageID)));
        m.setLevelPoolNumber(Utils::LevelUtils::getLastLevelPoolNumber(languageID));
        m.setOpenedWords("");
        m.setOpenedLetters("");
        m.setOpenedAdditionalWords("");
        m.setOpenedCrosswordWordDescs("");
        m.setOpenedAdditionalWordDescs("");
        m.setLevelExperienceCount(0);
    }
}

void Manager::applyDailyWordEntityValues() {
    InternalData::Manager& m = requireModel("applyDailyWordEntityValues()");
    const bool isRussian = m.getLanguageID() == Utils::LanguageUtils::russian;
    const Entity& e = requireLoaded(isRussian ? entityDailyWordRu_ : entityDailyWordEn_, "applyDailyWordEntityValues()");
    const std::string_view file = isRussian ? Constants::saveDailyWordRuFilename : Constants::saveDailyWordEnFilename;
    applyTime(e, file, "time", [&](const Types::DateTime& time) { m.setDailyWordTime(time); });
    applyString(e, "word", [&](const std::string& value) { m.setDailyWord(Common::LetterString(value)); });
    applyString(e, "openedLetters", [&](const std::string& value) {
        m.setDailyWordOpenedLetters(value);
        m.setDailyWordPrevOpenedLetters(value);
    });
}

} // namespace Korvalin::Lumetria::Game::Managers::Save

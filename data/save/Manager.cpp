/*
 * Loads the save files into entities, repairs and completes them, copies their values into the
 * player model and writes them back. loadAsync comes first; until it has run, the entity saves and
 * most apply methods fail with a logic_error. File reads and renames run on the file worker and
 * their results come back through co_await. The asynchronous saves share the counter
 * savesUnderWay_, which the host's quit wait looks at. Files that must change together go through
 * saveTogetherAsync and its journal, which also carries the companion files still owed.
 */
#include "data/save/Manager.h"

#include "common/extensions/StringExtensions.h"
#include "data/Constants.h"
#include "data/internaldata/Manager.h"
#include "data/internaldata/PlayerFields.h"
#include "data/save/AtomicFile.h"
#include "data/save/FileUtils.h"
#include "data/save/Journal.h"
#include "data/save/Reader.h"
#include "data/save/UnreadableFileError.h"
#include "data/save/ValueRanges.h"
#include "data/save/Writer.h"
#include "data/network/http/server/getshopproducts/JsonProductsRoot.h"
#include "data/network/http/server/login/Data.h"
#include "data/notification/NotificationID.h"
#include "data/utils/LanguageUtils.h"
#include "data/utils/LevelRules.h"
#include "data/utils/TimeUtils.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/Worker.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <atomic>
#include <string>
#include <system_error>
#include <type_traits>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace Korvalin::Lumetria::Game::Managers::Save {
namespace {

namespace fs = std::filesystem;

const std::string owner = "Managers::Save::Manager: ";
constexpr std::string_view writeCheckFilename = "WriteCheck";
constexpr std::size_t writeCheckSize = 4096;

// What the file worker found: the bytes, no file, a file too large to be a save, or one that
// cannot be read.
struct FileRead {
    // At most one of the three fields is set. With none set the file does not exist, which the
    // loaders answer with defaults and not with an error.
    std::optional<std::string> bytes;
    bool isTooLarge = false;
    std::optional<std::error_code> unreadable;
};

Engine::Async<FileRead> readForLoadAsync(const fs::path& path) {
    // The path is captured by value because the job runs on the worker after this call has
    // returned. Failures are turned into fields, so each loader decides for itself whether to
    // throw, set aside or use defaults.
    return Engine::Worker::io().run([path] {
        FileRead read;
        // A write killed half-way leaves its temporary file; the real file is whole.
        AtomicFile::removeStrayTemporary(path);
        try {
            read.bytes = AtomicFile::read(path, Constants::maxSaveFileSize);
        } catch (const AtomicFile::TooLargeError&) {
            read.isTooLarge = true;
        } catch (const fs::filesystem_error& e) {
            read.unreadable = e.code();
        }
        return read;
    });
}

// Moves a file too large to be a save out of the way unread, so that the next save can take its
// place, and says which of the two happened: the log never claims a setting-aside that failed.
Engine::Async<void> setAsideTooLarge(fs::path path, std::string whatIsUsed) {
    // The task is bound to a local before it is awaited: g++ 12 destroys a capturing lambda
    // twice when it stands in the operand of co_await.
    Engine::Async<std::string> renaming = Engine::Worker::io().run([path] {
        std::error_code code;
        fs::rename(path, FileUtils::getSetAsideFileName(path), code);
        // An empty text stands for success, so the caller needs no second flag to choose between
        // its two log lines.
        return code ? code.message() : std::string();
    });
    std::string error = co_await renaming;
    const std::string damage = path.filename().string() + " is damaged (it holds more than " +
                               std::to_string(Constants::maxSaveFileSize) + " bytes, far more than any game writes)";
    if (error.empty()) {
        Engine::Log::error(owner + damage + "; it is set aside unread as " +
                           FileUtils::getSetAsideFileName(path).filename().string() + " and " + whatIsUsed);
    } else {
        Engine::Log::error(owner + damage + " and cannot be set aside (" + error + "); " + whatIsUsed);
    }
}

// Lets a flow go on past a step that may fail: the error is logged and the returned task completes
// normally. The parameters are taken by value, so the coroutine owns them while it waits.
// Something thrown that is no std::exception still reaches the awaiting code.
Engine::Async<void> logFailureOf(Engine::Async<void> task, std::string what) {
    try {
        co_await task;
    } catch (const std::exception& e) {
        Engine::Log::error(owner + what + " failed: " + e.what());
    }
}

// "line 4 holds ..." or "lines 2, 7 and 9 hold ...": the lines an editor shows.
std::string describeLines(const std::vector<std::size_t>& lines, std::string_view one, std::string_view many) {
    // The list must not be empty, since the plural form would then name no line.
    if (lines.size() == 1) return "line " + std::to_string(lines.front()) + " " + std::string(one);
    std::string text = "lines ";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // For three lines the second gets ", " and the last " and ", which gives "2, 7 and 9"; for
        // two lines only " and " is used.
        if (i > 0) text += i + 1 == lines.size() ? " and " : ", ";
        text += std::to_string(lines[i]);
    }
    return text + " " + std::string(many);
}

// Counted from the call until the write has finished and handed back its result: a flow that
// goes on to its next save at once never lets the count fall to zero in between.
Engine::Async<void> countWhileSaving(std::shared_ptr<int> count, Engine::Async<void> saving) {
    // A destructor lowers the count also when co_await rethrows a failed write. Without it one
    // failed save would leave the count above zero and the quit wait would report a save for ever.
    struct Release {
        int& count;
        ~Release() { --count; }
    };
    // The coroutine holds its own share of the counter, so lowering it later is valid even if the
    // manager is gone by then.
    ++*count;
    Release release{*count};
    co_await saving;
}

Engine::Async<void> notLoaded(const char* operation) {
    // Gives a task that has already failed instead of throwing at the call, so a caller meets this
    // error at the same co_await as a failed write.
    Engine::AsyncSource<void> failed;
    failed.setException(std::make_exception_ptr(
        std::logic_error(owner + operation + ": the save files are not loaded yet")));
    return failed.task();
}

} // namespace

void Manager::init() { createFolder(FileUtils::getFullDir()); }

// Makes the folder if needed and ends with a real folder or an exception. It can be called again
// at will: a folder that already stands is checked and, where needed, restricted, while its files
// are left alone.
void Manager::createFolder(const fs::path& dir) {
    // A write past the file size limit (ulimit -f) must fail with EFBIG and be reported like a
    // full disk, not kill the game in the middle of a save.
    std::signal(SIGXFSZ, SIG_IGN);
    // Parent folders get the usual rights; the restriction to the owner applies to the last folder
    // alone, which is why that one is made by mkdir with its own mode.
    if (dir.has_parent_path()) fs::create_directories(dir.parent_path());
    // The folder holds the login file with the account's credential: the owner's only.
    if (::mkdir(dir.c_str(), 0700) == 0) return;
    // errno is copied before another call can change it. Trying mkdir first and looking afterwards
    // leaves no gap between test and creation: when two games start together, the second one gets
    // EEXIST and goes on.
    const int error = errno;
    if (error != EEXIST) {
        throw fs::filesystem_error(owner + "cannot create the save folder", dir,
                                   std::error_code(error, std::system_category()));
    }
    struct stat status {};
    // stat follows symbolic links, so a link that leads to a folder is accepted as the save
    // folder, while a link that leads nowhere fails here.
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
        // Reached only for a folder that belongs to this user. One owned by somebody else keeps
        // its rights, as a plain user may not change them.
        throw fs::filesystem_error(owner + "cannot restrict the save folder", dir,
                                   std::error_code(errno, std::system_category()));
    }
}

void Manager::checkFolderIsWritable(const fs::path& dir) {
    createFolder(dir);
    // Written the way every save is, and larger than the files of a new player, so that a
    // file size limit or a full disk shows here and not at the first save.
    // A name of its own for every check: two games starting on one folder must not take each
    // other's file.
    static std::atomic<unsigned> checks{0};
    // The first check of process 4321 writes "WriteCheck-4321-1" and the second
    // "WriteCheck-4321-2", so checks within one process do not meet on one name either.
    const fs::path probe =
        dir / (std::string(writeCheckFilename) + "-" + std::to_string(::getpid()) + "-" + std::to_string(++checks));
    AtomicFile::write(probe, std::string(writeCheckSize, '\n'));
    // The throwing form of remove is used: a folder in which the probe can be written but not
    // deleted also fails the check.
    fs::remove(probe);
}

void Manager::checkFilesAreReadable(const fs::path& dir) {
    // Twelve paths in all: the journal, the nine save files and the two tournament files. The
    // first one that fails ends the check, and its path travels in the exception.
    std::vector<fs::path> files{Journal::getPath(dir)};
    for (const std::string& name : Journal::getJournalledNames()) files.push_back(Journal::pathOf(dir, name));
    for (const fs::path& file : files) {
        try {
            AtomicFile::checkIsReadable(file);
        } catch (const fs::filesystem_error& e) {
            throw UnreadableFileError(file, e.code());
        }
    }
}

bool Manager::checkFolderIsUsable() {
    const fs::path dir = FileUtils::getFullDir();
    std::error_code error;
    const fs::file_status status = fs::status(dir, error);
    // A folder that does not exist counts as usable: the files in it are then missing, and the
    // load goes on to the defaults.
    if (!fs::exists(status) || fs::is_directory(status)) return true;
    Engine::Log::error(owner + "the save folder " + dir.string() +
                       " is taken by a file that is not a folder; nothing is read or set aside and the defaults are used");
    return false;
}

// Ends in one of four ways. A missing or oversized file gives a result without an entity, a whole
// file gives its pairs, a damaged one gives the pairs that could be kept together with the flags
// for the caller, and an unreadable one throws. The damaged file itself is not rewritten here,
// because its missing keys are filled in by loadAsync.
Engine::Async<Manager::LoadedEntity> Manager::loadEntityAsync(fs::path path) {
    const std::string name = path.filename().string();
    const fs::path aside = FileUtils::getSetAsideFileName(path);
    Engine::Async<FileRead> reading = readForLoadAsync(path);
    FileRead read = co_await reading;
    // Thrown and not answered with defaults: those would be saved later over a game that may still
    // be whole on disk.
    if (read.unreadable) throw UnreadableFileError(path, *read.unreadable);
    if (read.isTooLarge) {
        Engine::Async<void> settingAside = setAsideTooLarge(path, "its defaults are used");
        co_await settingAside;
        co_return LoadedEntity{};
    }
    if (!read.bytes) co_return LoadedEntity{};

    Reader::Salvaged salvaged = Reader::parseKeepingFirst(*read.bytes);
    // Every file the game writes holds pairs: an empty one was cut short or overwritten.
    const bool isEmpty = salvaged.isWhole() && salvaged.parameters.empty();
    // Repeated keys are left out of this test on purpose of the rule for defaults: the first value
    // of such a key is kept, so no key is lost and none has to be filled in.
    const bool isLacking = isEmpty || !salvaged.refusedLines.empty() || !salvaged.cutLines.empty();
    if (salvaged.isWhole() && !isEmpty) {
        // The constructor is private and open to this class as a friend; std::make_shared could
        // not reach it, hence the plain new.
        co_return LoadedEntity{std::shared_ptr<Entity>(new Entity(std::move(salvaged.parameters)))};
    }

    // Keep the good pairs, keep the original for a look, and put the salvaged pairs in place
    // once the caller has completed them, so the damage does not come back at the next start.
    for (const std::string& key : salvaged.repeatedKeys) {
        Engine::Log::error(owner + "the key \"" + key + "\" stands more than once in " + name +
                           "; its first value is kept and the file is set aside as " + aside.filename().string());
    }
    if (isLacking) {
        std::string damage;
        if (isEmpty) damage = "it holds no key=value pair";
        if (!salvaged.refusedLines.empty()) {
            damage = describeLines(salvaged.refusedLines, "has a key with a control character",
                                   "have keys with control characters");
        }
        if (!salvaged.cutLines.empty()) {
            damage += (damage.empty() ? "" : ", ") + describeLines(salvaged.cutLines, "holds no \"=\"", "hold no \"=\"");
        }
        Engine::Log::error(owner + name + " is damaged (" + damage +
                           "); its good pairs are kept, the keys it lacks take their defaults and the file is set aside as " +
                           aside.filename().string());
    }
    // The bytes are written to a second file and the original is not renamed, so the damaged file
    // keeps its place until loadAsync replaces it; a stop in between loses nothing. A copy that
    // cannot be written is logged and the load goes on.
    Engine::Async<void> keeping = logFailureOf(AtomicFile::writeAsync(aside, std::move(*read.bytes)), "setting " + name + " aside");
    co_await keeping;
    co_return LoadedEntity{std::shared_ptr<Entity>(new Entity(std::move(salvaged.parameters))), isLacking, true};
}

// Loads a file that is kept as plain text and not as pairs. A missing or oversized file gives an
// empty text, which applyStrJsonShopProducts takes as nothing to apply. Whether the text makes
// sense is not tested here but when it is applied.
Engine::Async<std::string> Manager::loadTextAsync(fs::path path) {
    Engine::Async<FileRead> reading = readForLoadAsync(path);
    FileRead read = co_await reading;
    if (read.unreadable) throw UnreadableFileError(path, *read.unreadable);
    if (read.isTooLarge) {
        Engine::Async<void> settingAside = setAsideTooLarge(path, "its default is used");
        co_await settingAside;
        co_return std::string();
    }
    if (!read.bytes) co_return std::string();
    co_return Reader::decodeLenient(*read.bytes);
}

Engine::Async<void> Manager::loadAsync() {
    // Member pointers let one loop serve all eight entities: where the entity is kept, where its
    // file stands and which method fills in its defaults.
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
    if (isFolderUsable) {
        // Before anything is written: a file that cannot be read stops the load with the saved
        // game as it was. Then a unit cut short by the last run lands whole first.
        Engine::Async<Journal::Recovery> recovering = Engine::Worker::io().run([dir = FileUtils::getFullDir()] {
            checkFilesAreReadable(dir);
            return Journal::recover(dir);
        });
        // Rethrows what the worker met. An UnreadableFileError therefore leaves loadAsync before
        // any entity has been replaced.
        co_await recovering;
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Index 3 is the English level file, after Network, Login and Common, so the shop text is
        // read between Common and it. The number has to move along if the array is reordered.
        if (i == 3 && isFolderUsable) {
            Engine::Async<std::string> loadingText = loadTextAsync(FileUtils::getFullShopFileName());
            strJsonShopProducts_ = co_await loadingText;
        }
        const EntityFile& file = files[i];
        LoadedEntity loaded;
        if (isFolderUsable) {
            Engine::Async<LoadedEntity> loading = loadEntityAsync(file.path());
            loaded = co_await loading;
        }
        // Defaults for a file that is missing (or could not be used), and for the keys that a
        // damaged one lost; a whole file that lacks a key keeps it absent.
        this->*file.entity = Entity::create();
        // The entity was created anew just above, so the defaults do not mix with pairs of an
        // earlier load. For the Common file this step needs the player model, which therefore has
        // to exist before the load.
        if (!loaded.entity || loaded.isLacking) (this->*file.setDefaults)();
        // Without a usable file the defaults stay in memory and nothing is written here; the file
        // appears with the next save.
        if (!loaded.entity) continue;
        // add leaves a present key alone, so defaults fill the gaps only: a damaged Login file
        // that still holds loginsCount=7 keeps the 7, while a lost supportID becomes empty. For a
        // file that lacks nothing the new entity has no pairs and the loop does nothing.
        for (const auto& [key, value] : (this->*file.entity)->getParameters()) loaded.entity->add(key, value);
        // Puts the loaded object in the place of the one that held the defaults. A caller that
        // kept a pointer from before the load holds an object that the manager no longer saves.
        this->*file.entity = loaded.entity;
        // Held before anyone reads them: the apply step, the offline answers and the upload.
        const std::string name = file.path().filename().string();
        ValueRanges::hold(*loaded.entity, name);
        // Follows the general range check, because the upper limit of the level number depends on
        // the language and on how many levels it has.
        if (file.entity == &Manager::entityLevelEn_) holdLevelToRange(*loaded.entity, Utils::LanguageUtils::english, name);
        if (file.entity == &Manager::entityLevelRu_) holdLevelToRange(*loaded.entity, Utils::LanguageUtils::russian, name);
        if (loaded.isSalvaged) {
            // Comes after the defaults and the range checks, so the file gets the completed pairs.
            // A failed rewrite is only logged, and the values in memory remain good for the next
            // save.
            Engine::Async<void> rewriting =
                logFailureOf(loaded.entity->saveAsync(file.path()), "rewriting " + file.path().filename().string());
            co_await rewriting;
        }
    }
}

// Corrects the level number in the entity, and only in memory. With 500 levels a number of 620
// becomes 500 and the progress stays; a text such as "abc" becomes the default level and the
// progress of the lost level is cleared. An absent or empty number is left as it is.
void Manager::holdLevelToRange(Entity& e, std::string_view languageID, std::string_view file) {
    // Has to be called before the value is replaced, since it shows the text that the entity holds
    // at that moment. It also needs the key to be present, which the checkDeep below ensures.
    auto logReplaced = [&](std::string_view key, std::string_view why) {
        Engine::Log::error(owner + "\"" + std::string(key) + "\" of " + std::string(file) + " holds " +
                           ValueRanges::preview(*e.getString(key)) + ", which is " + std::string(why));
    };
    bool isAfresh = false;
    int number = 0;
    const int count = Utils::LevelUtils::getTotalLevelsCount(languageID);
    if (e.checkDeep("number")) {
        if (!e.tryGetInt("number", number) || number < Constants::defaultLevelNumber) {
            // No other file holds the level of a language.
            logReplaced("number", "no level number; the player starts afresh at level " +
                                      std::to_string(Constants::defaultLevelNumber));
            e.addOrUpdate("number", Constants::defaultLevelNumber);
            // Set only in this branch: a number beyond the last level is lowered without touching
            // the progress strings.
            isAfresh = true;
        } else if (count > 0 && number > count) {
            logReplaced("number", "beyond the " + std::to_string(count) + " levels that ship; the last one is played");
            e.addOrUpdate("number", count);
        }
    }
    // The progress strings and the experience belong to the level that was lost.
    if (!isAfresh) return;
    for (const char* key : {"openedWords", "openedLetters", "openedAdditionalWords", "openedCrosswordWordDescs",
                            "openedAdditionalWordDescs"}) {
        // Only keys that are present are emptied, so a key the file lacks stays absent and is
        // later not applied to the model.
        if (e.check(key)) e.addOrUpdate(key, "");
    }
    if (e.check("experience")) e.addOrUpdate("experience", 0);
}

// Gives null for an id other than "en" and "ru", and also before the load. Callers have to test
// the result, as applyLevelEntityValues does through requireLoaded.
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

Manager::Manager() {
    if (auto* host = Engine::Host::current()) {
        // The host may keep this callback longer than the manager lives, so it holds the counter
        // weakly. A save still running owns a share of its own: the lock then succeeds even
        // without the manager, and the wait goes on until that save is done.
        host->addQuitWait([count = std::weak_ptr<int>(savesUnderWay_)] {
            auto saving = count.lock();
            return saving && *saving > 0;
        });
    }
}

Engine::Async<void> Manager::saveEntityAsync(const std::shared_ptr<Entity>& entity, const fs::path& path) {
    // The temporary text lives until the end of the return expression, and notLoaded has copied it
    // into the exception by then.
    if (!entity) return notLoaded(("saving " + path.filename().string()).c_str());
    return countWhileSaving(savesUnderWay_, entity->saveAsync(path));
}

// This and the methods that follow save one file each, independently of the others. A change that
// spans several files belongs in saveTogetherAsync, or a stop between two saves could leave one
// file new and another old.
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

// Saves the listed files as one unit, with the companions still owed added to it. All bytes are
// collected before the write begins, so changes made while it runs are left to a later save. List
// each file once: the parts are not merged here, and Journal::parse refuses a name that stands
// twice.
Engine::Async<void> Manager::saveTogetherAsync(std::vector<File> files) {
    std::vector<AtomicFile::Part> parts;
    try {
        for (File file : files) {
            auto entityFile = [&](const std::shared_ptr<Entity>& entity, fs::path path) {
                // An entity that is not loaded throws here, before anything is handed to the
                // writer, so the unit is not written in part.
                const Entity& loaded = requireLoaded(entity, "saveTogetherAsync()");
                parts.push_back({std::move(path), Writer::serialize(loaded.getParameters())});
            };
            switch (file) {
            case File::network: entityFile(entityNetwork_, FileUtils::getFullNetworkFileName()); break;
            case File::login: entityFile(entityLogin_, FileUtils::getFullLoginFileName()); break;
            case File::common: entityFile(entityCommon_, FileUtils::getFullCommonFileName()); break;
            // The shop products are a text and not an entity, so they are not tested for being
            // loaded; an empty text is written as it is.
            case File::shopProducts: parts.push_back({FileUtils::getFullShopFileName(), strJsonShopProducts_}); break;
            case File::levelEn: entityFile(entityLevelEn_, FileUtils::getFullLevelEnFileName()); break;
            case File::levelRu: entityFile(entityLevelRu_, FileUtils::getFullLevelRuFileName()); break;
            case File::dailyWordEn: entityFile(entityDailyWordEn_, FileUtils::getFullDailyWordEnFileName()); break;
            case File::dailyWordRu: entityFile(entityDailyWordRu_, FileUtils::getFullDailyWordRuFileName()); break;
            case File::notifications: entityFile(entityNotifications_, FileUtils::getFullNotificationsFileName()); break;
            }
        }
    } catch (...) {
        // This method is no coroutine, so an exception would leave it at the call. Packed into a
        // failed task it reaches the caller at co_await, like a failed write.
        Engine::AsyncSource<void> failed;
        failed.setException(std::current_exception());
        return failed.task();
    }
    std::vector<Companion> carried;
    for (const Companion& companion : *companions_) {
        parts.push_back({companion.path, companion.bytes});
        // Notes which version of each companion goes with this unit. The bytes are left out, since
        // landCompanionsAsync compares only path and version.
        carried.push_back({companion.path, {}, companion.version});
    }
    Engine::Async<void> saving = countWhileSaving(
        savesUnderWay_, AtomicFile::writeTogetherAsync(Journal::getPath(FileUtils::getFullDir()), std::move(parts)));
    if (carried.empty()) return saving;
    return landCompanionsAsync(std::move(saving), companions_, std::move(carried));
}

// Takes companions off the owed list once the unit that carried them is on disk. The list is
// passed as a shared pointer, so it outlives the manager if that goes first.
Engine::Async<void> Manager::landCompanionsAsync(Engine::Async<void> saving, std::shared_ptr<Companions> companions,
                                                 std::vector<Companion> carried) {
    // A failed unit rethrows here and the list stays untouched, so the same companions go with the
    // next unit.
    co_await saving;
    // Bytes given after this unit started wait for the next one.
    std::erase_if(*companions, [&carried](const Companion& owed) {
        return std::any_of(carried.begin(), carried.end(), [&owed](const Companion& landed) {
            // The version tells old bytes from new ones: if the unit carried version 5 and
            // addCompanion has stored version 6 for that path meanwhile, the entry stays owed.
            // Comparing paths alone would drop bytes that were not written.
            return landed.path == owed.path && landed.version == owed.version;
        });
    });
}

// Hands over a file that is to be written with the next unit; nothing is written here. There is
// one entry for each path, so newer bytes replace those still waiting. Paths are compared as
// given, so one file should be named the same way each time.
void Manager::addCompanion(fs::path path, std::string bytes) {
    // Raised at each call, also when an entry is replaced, so a version stands for one set of
    // bytes.
    const std::uint64_t version = ++companionVersion_;
    for (Companion& companion : *companions_) {
        if (companion.path != path) continue;
        companion.bytes = std::move(bytes);
        companion.version = version;
        return;
    }
    companions_->push_back({std::move(path), std::move(bytes), version});
}

// True from addCompanion until a unit that carried the latest bytes has landed. While that unit is
// still being written the file counts as owed.
bool Manager::checkIsCompanionOwed(const fs::path& path) const {
    return std::any_of(companions_->begin(), companions_->end(), [&path](const Companion& owed) { return owed.path == path; });
}

// Has no test for a finished load, unlike the entity saves: it writes the text held at the moment,
// be it empty.
Engine::Async<void> Manager::saveStrJsonShopProductsAsync() {
    return countWhileSaving(savesUnderWay_,
                            AtomicFile::writeAsync(FileUtils::getFullShopFileName(), strJsonShopProducts_));
}

// Wraps a save whose failure must not end the flow that awaits it. The entity keeps its values in
// memory either way, so no step has to be undone after a failure.
Engine::Async<void> Manager::saveOrLogAsync(Engine::Async<void> saving, std::string what) {
    try {
        co_await saving;
    } catch (const std::exception& e) {
        Engine::Log::error(owner + what + " failed (" + e.what() +
                           "); the game goes on, holding what was not saved for the next save");
    }
}

// The blocking form: the file is written before it returns, so the save needs no place in the
// count of running saves. Errors are thrown straight at the caller and not through a task.
void Manager::saveLevelEn() {
    if (!entityLevelEn_) throw std::logic_error(owner + "saveLevelEn(): the save files are not loaded yet");
    entityLevelEn_->save(FileUtils::getFullLevelEnFileName());
}

void Manager::saveLevelRu() {
    if (!entityLevelRu_) throw std::logic_error(owner + "saveLevelRu(): the save files are not loaded yet");
    entityLevelRu_->save(FileUtils::getFullLevelRuFileName());
}

// Saves the nine files one after another, each one starting when the one before has finished or
// failed. They do not form a unit, so a stop in the middle leaves earlier files new and later ones
// old.
Engine::Async<void> Manager::saveAllAsync() {
    using Save = Engine::Async<void> (Manager::*)();
    struct Step {
        Save save;
        std::string_view name;
    };
    const std::array<Step, 9> files{{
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
    for (const Step& file : files) {
        // Safe to stand outside the try for an entity that is not loaded: saveEntityAsync answers
        // that with a failed task, whose error comes out at the co_await below.
        Engine::Async<void> saving = (this->*file.save)();
        try {
            co_await saving;
        } catch (const std::exception& e) {
            Engine::Log::error(owner + "saving " + std::string(file.name) + " failed: " + e.what());
            failures += (failures.empty() ? "" : ", ") + std::string(file.name);
        }
    }
    // Thrown after all files have been tried, with the names of those that failed, so a caller
    // still learns that the save is not complete.
    if (!failures.empty()) throw std::runtime_error(owner + "saveAllAsync(): not saved: " + failures);
}

// Like the other default setters, creates the entity if there is none and overwrites the keys it
// names. Called on a loaded entity it therefore resets those keys, while pairs it does not name
// stay.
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
    // The parts are fixed and form a valid date, midnight of 8 August 2021, so the result is
    // dereferenced without a test.
    e.addOrUpdate("lastLoginTime", Utils::TimeUtils::toCrossTimeStampString(*Types::DateTime::fromParts(2021, 8, 8, 0, 0, 0)));
}

// Takes its start values from the player model and the field list, so it throws before touching
// the entity when the model does not exist.
void Manager::setDefaultCommonEntityValues() {
    auto* model = InternalData::Manager::getInstance();
    if (!model) {
        throw std::logic_error(owner + "the Common defaults need the player model, which does not exist");
    }
    if (!entityCommon_) entityCommon_ = Entity::create();
    Entity& e = *entityCommon_;
    e.addOrUpdate("languageID", model->getLanguageID());
    // The same field list drives applyCommonEntityValues: a field entered there for the Common
    // file gets its default here and is read back there without further code in this class.
    InternalData::PlayerFields::forEach([&e](const auto& field) {
        if (field.file == InternalData::PlayerFields::File::common) {
            e.addOrUpdate(field.key, InternalData::PlayerFields::toText(field.start()));
        }
    });
}

void Manager::setDefaultStrJsonShopProducts() { strJsonShopProducts_.clear(); }

// Fills the keys that applyLevelEntityValues reads, so a key added to one belongs in the other
// too. The pool is the only value in which the two languages differ.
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
        // The key is built from the numeric value of the id: 3 gives "id3ProviderID". Renumbering
        // the ids would leave the saved pairs under keys that belong to other notifications.
        entityNotifications_->addOrUpdate("id" + std::to_string(static_cast<int>(id)) + "ProviderID", "");
    }
}

// Needs the player model for the Common step, which throws without it after the network and login
// defaults have been set. Only memory changes; writing the files takes a save of its own.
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

// The four apply helpers call the event only for a value that is present and not empty, and return
// whether they did. Otherwise the model keeps what it has.
bool Manager::applyString(const Entity& entity, std::string_view key, const ApplyStringEvent& event) {
    if (!entity.checkDeep(key)) return false;
    event(*entity.getString(key));
    return true;
}

bool Manager::applyInt(const Entity& entity, std::string_view key, const ApplyIntEvent& event) {
    if (!entity.checkDeep(key)) return false;
    // Text that is present but no number still reaches the event, as the 0 that getInt gives for
    // it.
    event(entity.getInt(key));
    return true;
}

bool Manager::applyBool(const Entity& entity, std::string_view key, const ApplyBoolEvent& event) {
    if (!entity.checkDeep(key)) return false;
    // A present text other than "true" is applied as false, so "1" and "True" both switch the
    // value off.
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
    // The lambda captures by reference, which holds because applyString calls it before returning.
    // Only std::invalid_argument is caught inside; other exceptions go on to the caller.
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

// The reference is good while the manager holds that entity. A later load replaces the object, so
// the result is meant for use within one call and not for keeping.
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

// The order matters: applyCommonEntityValues sets the language in the model, and the level and
// daily word steps choose their entity by it. Run earlier, they would load the progress of the
// wrong language. The network and notification entities have no apply step here.
void Manager::applyAll() {
    applyLoginEntityValues();
    applyCommonEntityValues();
    applyStrJsonShopProducts();
    applyLevelEntityValues();
    applyDailyWordEntityValues();
}

// Settles the language in the entity and returns it. A saved value goes through LanguageUtils;
// without one the model's language decides, where Russian gives Russian, and another language or a
// missing model gives English. Only memory changes, so the file keeps the old text until the next
// save.
std::string Manager::normalizeLanguageID() {
    if (!entityCommon_) throw std::logic_error(owner + "normalizeLanguageID(): the save files are not loaded yet");
    Entity& e = *entityCommon_;
    using Utils::LanguageUtils;
    std::string languageID;
    if (e.checkDeep("languageID")) {
        languageID = LanguageUtils::normalizeSavedLanguageID(*e.getString("languageID"), Constants::saveCommonFilename);
    } else {
        auto* model = InternalData::Manager::getInstance();
        const bool isRussian = model && model->getLanguageID() == LanguageUtils::russian;
        languageID = std::string(isRussian ? LanguageUtils::russian : LanguageUtils::english);
    }
    // Stored back, so a later reader neither sees the raw value nor logs it again.
    e.addOrUpdate("languageID", languageID);
    return languageID;
}

void Manager::applyLoginEntityValues() {
    const Entity& e = requireLoaded(entityLogin_, "applyLoginEntityValues()");
    InternalData::Manager& m = requireModel("applyLoginEntityValues()");
    applyString(e, "deploymentType", [&](const std::string& value) {
        // A text that names no type leaves the model's deployment type as it was; only the log
        // tells of it.
        if (auto type = InternalData::parseDeploymentType(value)) {
            m.setDeploymentType(*type);
        } else {
            Engine::Log::error(owner + "\"deploymentType\" of " + std::string(Constants::saveLoginFilename) +
                               " names no deployment type; it is not applied");
        }
    });
    // The login data is built anew from two saved values, with user id 0 and no token, as neither
    // is read from the file. It is handed to the model complete, replacing the data held there
    // before.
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
    // Stands before the fields, and also writes the normalized id back into the entity that `e`
    // refers to.
    m.setLanguageID(normalizeLanguageID());
    InternalData::PlayerFields::forEach([&](const auto& field) {
        if (field.file != InternalData::PlayerFields::File::common) return;
        using T = typename std::decay_t<decltype(field)>::Type;
        auto set = [&m, &field](T value) { field.set(m, std::move(value)); };
        // The type of the field picks the helper at compile time. The last branch takes what is
        // left as a time, so a field of a further type, float for instance, needs a branch of its
        // own.
        if constexpr (std::is_same_v<T, bool>) applyBool(e, field.key, set);
        else if constexpr (std::is_same_v<T, int>) applyInt(e, field.key, set);
        else if constexpr (std::is_same_v<T, std::string>) applyString(e, field.key, set);
        else applyTime(e, file, field.key, set);
    });
    // The victory counts up from the stars the player came back with.
    if (e.checkDeep("stars")) m.setPrevStarsCount(m.getStarsCount());
}

// Works on the text alone, so it needs the player model but no loaded entity. Blank, damaged or
// invalid text ends without a change, and the model is set only when both the parsing and the
// conversion succeed.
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

// Copies the progress of the current language into the model, so the language has to be applied
// first. Keys that are absent or empty leave the model's value as it is; the pool is tested last,
// when the model holds its final value.
void Manager::applyLevelEntityValues() {
    InternalData::Manager& m = requireModel("applyLevelEntityValues()");
    // Russian only for "ru"; English for every other id.
    const std::string languageID(m.getLanguageID() == Utils::LanguageUtils::russian ? Utils::LanguageUtils::russian
                                                                                     : Utils::LanguageUtils::english);
    const Entity& e = requireLoaded(getLevelEntity(languageID), "applyLevelEntityValues()");
    applyInt(e, "pool", [&](int value) { m.setLevelPoolNumber(value); });
    applyInt(e, "number", [&](int value) {
        // holdLevelToRange corrects the number at load time; this clamp also covers a value that
        // was put into the entity since. Both the current and the highest level take the result.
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
        const std::string_view file =
            languageID == Utils::LanguageUtils::russian ? Constants::saveLevelRuFilename : Constants::saveLevelEnFilename;
        // value_or covers a file without a "pool" key: the pool tested is then the one the model
        // already held.
        Engine::Log::warning(owner + "\"pool\" of " + std::string(file) + " holds " +
                             ValueRanges::preview(e.getString("pool").value_or("")) +
                             ", a level pool that does not ship; the level progress starts afresh in pool " +
                             std::to_string(Utils::LevelUtils::getLastLevelPoolNumber(languageID)));
        // Only the model is reset, and the entity keeps the old pool and progress until they are
        // written to it. The level number, the mistakes, the earned coins and the hint counts stay
        // as applied above.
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
    // The entity and the file name used in log messages are chosen by the same flag, so a message
    // names the file the value came from.
    const Entity& e = requireLoaded(isRussian ? entityDailyWordRu_ : entityDailyWordEn_, "applyDailyWordEntityValues()");
    const std::string_view file = isRussian ? Constants::saveDailyWordRuFilename : Constants::saveDailyWordEnFilename;
    applyTime(e, file, "time", [&](const Types::DateTime& time) { m.setDailyWordTime(time); });
    applyString(e, "word", [&](const std::string& value) { m.setDailyWord(Common::LetterString(value)); });
    applyString(e, "openedLetters", [&](const std::string& value) {
        // Both the current and the previous letters take the saved value, so letters opened in an
        // earlier run do not show up as a difference between the two.
        m.setDailyWordOpenedLetters(value);
        m.setDailyWordPrevOpenedLetters(value);
    });
}

} // namespace Korvalin::Lumetria::Game::Managers::Save

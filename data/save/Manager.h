#pragma once

#include "data/Singleton.h"
#include "data/save/Entity.h"
#include "data/types/DateTime.h"
#include "engine/core/Async.h"

#include <filesystem>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalin::Lumetria::Game::Managers::Save {

// The owner of the nine save files: eight key=value entities and the raw shop products
// document. At start-up it loads every file that exists and gives each missing one its
// defaults in memory; afterwards other parts change an entity it hands out and call the
// matching save, which rewrites that one file. A damaged file never stops the start: its
// original is set aside as "<name>.bad", what it still holds (or its defaults) is used, and
// the load goes on; a file larger than Constants::maxSaveFileSize is damage and is not read. A
// file that is there but cannot be read is no damage: it stops the load before anything is
// written (UnreadableFileError). Main thread only.
class Manager : public Singleton<Manager> {
public:
    // Store one saved value in the player model.
    using ApplyBoolEvent = std::function<void(bool value)>;
    using ApplyIntEvent = std::function<void(int value)>;
    using ApplyFloatEvent = std::function<void(float value)>;
    using ApplyStringEvent = std::function<void(const std::string& value)>;

    // The nine save files, in the order of loadAsync.
    enum class File : std::uint8_t {
        network, login, common, shopProducts, levelEn, levelRu, dailyWordEn, dailyWordRu, notifications
    };

    // Gives the current host, when there is one, a quit wait that holds while a save is under way.
    Manager();

    // The saves of this manager started and not finished yet.
    int getSavesUnderWayCount() const { return *savesUnderWay_; }

    // Creates the save folder (mode 0700) and any missing parent of it; an existing folder of
    // the player's gets mode 0700 too. Throws std::filesystem::filesystem_error naming the path
    // when it cannot, or when the path is taken by a plain file. From here on SIGXFSZ is
    // ignored, so a write past the file size limit fails like a full disk.
    void init();
    // For the start of the process, before any window: creates the save folder dir as init
    // does, then writes a file of a few KiB in it as the saves write theirs and removes it.
    // Throws std::filesystem::filesystem_error naming the path and the reason (a plain file in
    // the way, no right to write, a full disk, a file size limit).
    static void checkFolderIsWritable(const std::filesystem::path& dir);
    // Throws UnreadableFileError for the first file of the saved game under the save folder dir
    // (the journal, the nine save files, the tournament files beside them) that is there but
    // cannot be read; reads no more than a byte of each, writes nothing. Blocking.
    static void checkFilesAreReadable(const std::filesystem::path& dir);
    // First checks every file can be read (checkFilesAreReadable; the task fails with its
    // error), then completes or sets aside the journal of a unit that the last run left half-written
    // (Journal::recover), then loads the nine files one after another: Network, Login, Common, ShopProducts, LevelEn,
    // LevelRu, DailyWordEn, DailyWordRu, Notifications. Writes nothing, except that a damaged
    // entity file is set aside and rewritten with what it still holds: the first value of a
    // repeated key; and when lines were refused or cut, or no pair was left, the defaults of
    // the keys it lacks as well. Each damage is logged once per file (once per repeated key).
    // A value out of its range takes its key's default in memory (ValueRanges), and a level
    // number that names no level starts that level afresh, each logged once naming the file
    // and the key. The Common defaults read the player model, which must exist.
    Engine::Async<void> loadAsync();

    // None until loadAsync has finished; then the same objects for the life of the process.
    const std::shared_ptr<Entity>& getNetworkEntity() const { return entityNetwork_; }
    const std::shared_ptr<Entity>& getLoginEntity() const { return entityLogin_; }
    const std::shared_ptr<Entity>& getCommonEntity() const { return entityCommon_; }
    const std::shared_ptr<Entity>& getNotificationsEntity() const { return entityNotifications_; }
    // "en" or "ru" exactly; none for any other id.
    std::shared_ptr<Entity> getLevelEntity(std::string_view languageID) const;
    std::shared_ptr<Entity> getDailyWordEntity(std::string_view languageID) const;

    const std::string& getStrJsonShopProducts() const { return strJsonShopProducts_; }
    void setStrJsonShopProducts(std::string strJsonShopProducts) { strJsonShopProducts_ = std::move(strJsonShopProducts); }

    // Each writes its entity as it is at the call; the task completes on the main thread
    // once the file is in place, and fails with the file error (or std::logic_error before
    // loadAsync).
    Engine::Async<void> saveNetworkAsync();
    Engine::Async<void> saveLoginAsync();
    Engine::Async<void> saveCommonAsync();
    Engine::Async<void> saveLevelEnAsync();
    Engine::Async<void> saveLevelRuAsync();
    Engine::Async<void> saveDailyWordEnAsync();
    Engine::Async<void> saveDailyWordRuAsync();
    Engine::Async<void> saveNotificationsAsync();
    // The shop products text, UTF-8 without a byte-order mark; an empty text gives an empty file.
    Engine::Async<void> saveStrJsonShopProductsAsync();
    // For the writers that go on whatever the disk says (the start-up, the level in play): a
    // failing save is logged naming what, and the task completes anyway. The entity keeps the
    // change and the file its last whole content; the next save of that file tries again.
    static Engine::Async<void> saveOrLogAsync(Engine::Async<void> saving, std::string what);
    // The level file is written before the call returns; throws on failure.
    void saveLevelEn();
    void saveLevelRu();
    // The files as one unit, each as it is at the call: after any kill the next start finds
    // all of them or none of them changed (AtomicFile::writeTogetherAsync). Every owed
    // companion goes with them. Fails with the file error, or std::logic_error before loadAsync.
    Engine::Async<void> saveTogetherAsync(std::vector<File> files);
    // A file beside the save folder whose change belongs with the save files' (a tournament's
    // result seen, with the prize it paid): from now on it goes with every unit of save files
    // until one lands, so no unit can write the one without the other. A later call for the
    // same file replaces its bytes. Only the files a journal can hold (Journal::nameOf).
    void addCompanion(std::filesystem::path path, std::string bytes);
    // The file waits for a unit to land.
    bool checkIsCompanionOwed(const std::filesystem::path& path) const;
    // The nine files one after another, each awaited, in the order of loadAsync. Every file is
    // tried; each failure is logged with its file, and the task then fails with
    // std::runtime_error naming every file not saved.
    Engine::Async<void> saveAllAsync();

    // Copies the loaded files into the player model, once at start-up, after the caller has set
    // the model's language and deployment type: the login values, the common values, the shop
    // products document, then the level and daily-word values of the model's language. A key
    // that is absent or empty leaves its field as it was. A value that cannot be used (a cross
    // time stamp that does not parse, a deployment type that names none, an invalid products
    // document) is logged and leaves its field as it was; the other values are still applied.
    // The language id is normalizeLanguageID's, so the Common entity holds it too; a level number is
    // clamped into the language's shipped levels, and a pool whose levels do not ship is
    // replaced by the language's last pool with the progress strings and experience cleared.
    // Needs loadAsync done and the player model (std::logic_error otherwise); writes no file.
    void applyAll();
    // The one language id of every reader of the Common file: makes its "languageID" exactly
    // "en" or "ru" in memory and returns it. A value in another case is lowered; any other
    // value is logged once (LanguageUtils) and becomes "en"; an absent or empty one becomes the
    // player model's language (the key's default), "en" unless that is "ru". Needs loadAsync
    // done (std::logic_error otherwise); writes no file.
    std::string normalizeLanguageID();
    void applyLoginEntityValues();
    void applyCommonEntityValues();
    void applyStrJsonShopProducts();
    void applyLevelEntityValues();
    void applyDailyWordEntityValues();

    // When the key is present with a non-empty value: the event gets the value (getInt,
    // getBool or getFloat of it) and the result is true; otherwise false and no call.
    static bool applyString(const Entity& entity, std::string_view key, const ApplyStringEvent& event);
    static bool applyInt(const Entity& entity, std::string_view key, const ApplyIntEvent& event);
    static bool applyBool(const Entity& entity, std::string_view key, const ApplyBoolEvent& event);
    static bool applyFloat(const Entity& entity, std::string_view key, const ApplyFloatEvent& event);

    // Add or replace every key of that file with its default; other keys stay.
    void setDefaultNetworkEntityValues();
    void setDefaultLoginEntityValues();
    void setDefaultCommonEntityValues();
    void setDefaultStrJsonShopProducts();
    void setDefaultLevelEnEntityValues();
    void setDefaultLevelRuEntityValues();
    void setDefaultDailyWordEnEntityValues();
    void setDefaultDailyWordRuEntityValues();
    void setDefaultNotificationsEntityValues();
    void setDefaultAll();

private:
    static void createFolder(const std::filesystem::path& dir);
    // False, with one logged error, when the save folder's path is taken by a plain file.
    static bool checkFolderIsUsable();
    struct LoadedEntity {
        // None when the file is missing or unusable: the caller then makes the defaults.
        std::shared_ptr<Entity> entity;
        // Damaged so that pairs were lost: the keys it lacks take their defaults.
        bool isLacking = false;
        // Damaged and set aside: the completed entity is written back in its place.
        bool isSalvaged = false;
    };
    static Engine::Async<LoadedEntity> loadEntityAsync(std::filesystem::path path);
    static Engine::Async<std::string> loadTextAsync(std::filesystem::path path);
    Engine::Async<void> saveEntityAsync(const std::shared_ptr<Entity>& entity, const std::filesystem::path& path);
    static void setDefaultLevelValues(Entity& entity, int pool);
    // A level number that is not one makes the level start afresh at level 1 without progress,
    // logged naming the file and the key, as no other file holds the level; a number beyond the
    // levels that ship becomes the last of them. A pool that does not ship is the apply step's.
    static void holdLevelToRange(Entity& entity, std::string_view languageID, std::string_view file);
    static void setDefaultDailyWordValues(Entity& entity);
    // A cross time stamp key into the model; a stamp that does not parse is logged and skipped.
    static void applyTime(const Entity& entity, std::string_view file, std::string_view key,
                          const std::function<void(const Types::DateTime&)>& event);
    static const Entity& requireLoaded(const std::shared_ptr<Entity>& entity, std::string_view operation);

    struct Companion {
        std::filesystem::path path;
        std::string bytes;
        // Which call gave the bytes: a unit lands only those it carried.
        std::uint64_t version = 0;
    };
    using Companions = std::vector<Companion>;
    static Engine::Async<void> landCompanionsAsync(Engine::Async<void> saving, std::shared_ptr<Companions> companions,
                                                   std::vector<Companion> carried);

    // Shared with the host's quit wait, which may outlive the manager.
    std::shared_ptr<int> savesUnderWay_ = std::make_shared<int>(0);
    // Shared with the units under way, which may outlive the manager.
    std::shared_ptr<Companions> companions_ = std::make_shared<Companions>();
    std::uint64_t companionVersion_ = 0;
    std::shared_ptr<Entity> entityNetwork_;
    std::shared_ptr<Entity> entityLogin_;
    std::shared_ptr<Entity> entityCommon_;
    std::string strJsonShopProducts_;
    std::shared_ptr<Entity> entityLevelEn_;
    std::shared_ptr<Entity> entityLevelRu_;
    std::shared_ptr<Entity> entityDailyWordEn_;
    std::shared_ptr<Entity> entityDailyWordRu_;
    std::shared_ptr<Entity> entityNotifications_;
};

} // namespace Korvalin::Lumetria::Game::Managers::Save

/*
 * Maps each server parameter name to a save file and a key, and reads, stores and saves through
 * that map. The table is built once at compile time from the language id, the player fields and
 * the per-language list. A name passes from find through locate to getEntity, and store writes
 * into the entity found. Storing changes memory only; saveAllAsync puts the files on disk, so it
 * has to follow the stores.
 */
#include "server/connection/setdata/ValueTable.h"

#include "data/Constants.h"
#include "data/save/Manager.h"

#include <stdexcept>

namespace Korvalin::Lumetria::Game::Managers::Connection::SetData {
namespace {

using Target = ValueTable::Target;

// A File value without a case of its own ends up in the common file, so a new one needs a case
// here.
constexpr Target targetOf(InternalData::PlayerFields::File file) {
    switch (file) {
    case InternalData::PlayerFields::File::common: return Target::common;
    }
    return Target::common;
}

// The level and daily-word values of both languages, after the player table's.
constexpr std::array<ValueTable::Place, ValueTable::perLanguageCount> perLanguagePlaces{{
    {"levelPoolEn", Target::levelEn, "pool"},
    {"levelPoolRu", Target::levelRu, "pool"},
    {"levelEn", Target::levelEn, "number"},
    {"levelRu", Target::levelRu, "number"},
    {"openedWordsEn", Target::levelEn, "openedWords"},
    {"openedWordsRu", Target::levelRu, "openedWords"},
    {"openedLettersEn", Target::levelEn, "openedLetters"},
    {"openedLettersRu", Target::levelRu, "openedLetters"},
    {"openedAdditionalWordsEn", Target::levelEn, "openedAdditionalWords"},
    {"openedAdditionalWordsRu", Target::levelRu, "openedAdditionalWords"},
    {"isLevelsPassedEn", Target::levelEn, "isLevelsPassed"},
    {"isLevelsPassedRu", Target::levelRu, "isLevelsPassed"},
    {"openedCrosswordWordDescsEn", Target::levelEn, "openedCrosswordWordDescs"},
    {"openedCrosswordWordDescsRu", Target::levelRu, "openedCrosswordWordDescs"},
    {"openedAdditionalWordDescsEn", Target::levelEn, "openedAdditionalWordDescs"},
    {"openedAdditionalWordDescsRu", Target::levelRu, "openedAdditionalWordDescs"},
    {"experienceEn", Target::levelEn, "experience"},
    {"experienceRu", Target::levelRu, "experience"},
    {"dailyWordTimeEn", Target::dailyWordEn, "time"},
    {"dailyWordTimeRu", Target::dailyWordRu, "time"},
    {"dailyWordEn", Target::dailyWordEn, "word"},
    {"dailyWordRu", Target::dailyWordRu, "word"},
    {"dailyWordOpenedLettersEn", Target::dailyWordEn, "openedLetters"},
    {"dailyWordOpenedLettersRu", Target::dailyWordRu, "openedLetters"},
}};

// Slot 0 is the language id, the player fields follow in their own order, and the 24 per-language
// places come last. The sizes must agree with count: an extra field would write past the end of
// the array, which stops the build, while a missing one would leave an empty place at the end.
constexpr std::array<ValueTable::Place, ValueTable::count> places = [] {
    std::array<ValueTable::Place, ValueTable::count> list{};
    std::size_t next = 0;
    list[next++] = {"languageID", Target::common, "languageID"};
    InternalData::PlayerFields::forEach([&list, &next](const auto& field) {
        list[next++] = {field.serverName, targetOf(field.file), field.key};
    });
    for (const ValueTable::Place& place : perLanguagePlaces) list[next++] = place;
    return list;
}();

Save::Manager& saveManager() {
    auto* saves = Save::Manager::getInstance();
    if (!saves) throw std::logic_error("Managers::Connection::SetData::ValueTable: the save manager does not exist");
    return *saves;
}

} // namespace

const std::array<ValueTable::Place, ValueTable::count>& ValueTable::getPlaces() { return places; }

const ValueTable::Place* ValueTable::find(std::string_view name) {
    for (const Place& place : places) {
        // The pointer leads into the constant table, so it stays valid for the whole run and
        // nobody has to free it.
        if (place.name == name) return &place;
    }
    return nullptr;
}

std::shared_ptr<Save::Entity> ValueTable::getEntity(Target target) {
    const Save::Manager& saves = saveManager();
    switch (target) {
    case Target::common: return saves.getCommonEntity();
    case Target::levelEn: return saves.getLevelEntity("en");
    case Target::levelRu: return saves.getLevelEntity("ru");
    case Target::dailyWordEn: return saves.getDailyWordEntity("en");
    case Target::dailyWordRu: return saves.getDailyWordEntity("ru");
    }
    // Reached only by a value outside the enum, since every target returns above.
    return nullptr;
}

// Keys repeat between files, so a key means something only together with its entity:
// "openedLettersRu" and "dailyWordOpenedLettersRu" both give "openedLetters", the first in the
// Russian level file, the second in the Russian daily-word file.
std::pair<std::shared_ptr<Save::Entity>, std::string_view> ValueTable::locate(std::string_view name) {
    const Place* place = find(name);
    // An unknown name returns before the save manager is asked for, so it does not throw even when
    // there is no manager.
    if (!place) return {nullptr, {}};
    return {getEntity(place->target), place->key};
}

bool ValueTable::store(std::string_view name, std::string_view value) {
    auto [entity, key] = locate(name);
    if (!entity) return false;
    entity->addOrUpdate(key, value);
    return true;
}

// Names the same files in the same order as saveAllAsync; the two lists are separate and must be
// changed together.
std::string ValueTable::describeFiles() {
    return std::string(Constants::saveCommonFilename) + ", " + std::string(Constants::saveLevelEnFilename) + ", " +
           std::string(Constants::saveLevelRuFilename) + ", " + std::string(Constants::saveDailyWordEnFilename) + " and " +
           std::string(Constants::saveDailyWordRuFilename);
}

Engine::Async<void> ValueTable::saveAllAsync() {
    using File = Save::Manager::File;
    // One unit: a value set spanning files (a level won and its reward) never lands in part.
    Engine::Async<void> saving =
        saveManager().saveTogetherAsync({File::common, File::levelEn, File::levelRu, File::dailyWordEn, File::dailyWordRu});
    co_await saving;
}

} // namespace Korvalin::Lumetria::Game::Managers::Connection::SetData

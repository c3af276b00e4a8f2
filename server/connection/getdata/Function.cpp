/*
 * Fetches the player's saved state from the server and keeps the save files in step with it.
 * readFiles turns the files into a Data and toParameters turns a Data into pairs of name and text;
 * both walk the same field tables, while the daily-word names are spelled out in each and must
 * agree. callAsync picks the source: the files while offline, after a network failure or while an
 * upload is owed, otherwise the reply, which writeFilesAsync stores before it is returned. The
 * files must be loaded first, or the readers throw std::logic_error.
 */
#include "server/connection/getdata/Function.h"

#include "data/internaldata/PlayerFields.h"
#include "data/save/Manager.h"
#include "data/save/Writer.h"
#include "data/utils/StrUtils.h"
#include "data/utils/TimeUtils.h"
#include "engine/core/Log.h"
#include "server/connection/Front.h"
#include "server/connection/setdata/ValueTable.h"
#include "server/network/http/server/getdata/FunctionEx.h"

#include <array>
#include <exception>
#include <stdexcept>
#include <type_traits>

namespace Korvalin::Lumetria::Game::Managers::Connection::GetData {
namespace {

namespace Server = Network::Http::Server;
using Server::GetData::DailyWord;
using Server::GetData::Data;
using Server::GetData::DataLevel;
using SetData::ValueTable;
namespace PlayerFields = InternalData::PlayerFields;
constexpr const char* caller = "Managers.Connection.GetData.Function.callAsync()";

// A name with its getter and setter as member pointers, so one table row serves both directions:
// readFiles calls set and toParameters calls get.
template <typename Record, typename Value>
struct Field {
    const char* name;
    Value (Record::*get)() const;
    void (Record::*set)(Value);
};
// The same for getters that return a const reference, whose type the get pointer of Field cannot
// hold.
template <typename Record, typename Value>
struct RefField {
    const char* name;
    const Value& (Record::*get)() const;
    void (Record::*set)(Value);
};

// Level fields by their name without the language ending.
constexpr std::array<Field<DataLevel, int>, 3> levelInts{{
    {"levelPool", &DataLevel::getPool, &DataLevel::setPool},
    {"level", &DataLevel::getNumber, &DataLevel::setNumber},
    {"experience", &DataLevel::getExperience, &DataLevel::setExperience},
}};
constexpr std::array<RefField<DataLevel, std::string>, 5> levelTexts{{
    {"openedWords", &DataLevel::getOpenedWords, &DataLevel::setOpenedWords},
    {"openedLetters", &DataLevel::getOpenedLetters, &DataLevel::setOpenedLetters},
    {"openedAdditionalWords", &DataLevel::getOpenedAdditionalWords, &DataLevel::setOpenedAdditionalWords},
    {"openedCrosswordWordDescs", &DataLevel::getOpenedCrosswordWordDescs, &DataLevel::setOpenedCrosswordWordDescs},
    {"openedAdditionalWordDescs", &DataLevel::getOpenedAdditionalWordDescs, &DataLevel::setOpenedAdditionalWordDescs},
}};
constexpr Field<DataLevel, bool> levelsPassed{"isLevelsPassed", &DataLevel::getIsLevelsPassed, &DataLevel::setIsLevelsPassed};

// What differs between the languages of a Data. The ending goes after a field's name, so "level"
// with "En" is stored as "levelEn".
struct Language {
    const char* ending;
    const DataLevel& (Data::*getLevel)() const;
    void (Data::*setLevel)(DataLevel);
    const DailyWord& (Data::*getDailyWord)() const;
    void (Data::*setDailyWord)(DailyWord);
};
constexpr std::array<Language, 2> languages{{
    {"En", &Data::getLevelEn, &Data::setLevelEn, &Data::getDailyWordEn, &Data::setDailyWordEn},
    {"Ru", &Data::getLevelRu, &Data::setLevelRu, &Data::getDailyWordRu, &Data::setDailyWordRu},
}};

// What a name holds in the files; the save files are loaded before any front runs.
std::string readText(std::string_view name) {
    auto [entity, key] = ValueTable::locate(name);
    if (!entity) throw std::logic_error(std::string(caller) + ": the save files are not loaded");
    return entity->getString(key).value_or("");
}
int readInt(std::string_view name) {
    auto [entity, key] = ValueTable::locate(name);
    if (!entity) throw std::logic_error(std::string(caller) + ": the save files are not loaded");
    return entity->getInt(key);
}
bool readBool(std::string_view name) {
    auto [entity, key] = ValueTable::locate(name);
    if (!entity) throw std::logic_error(std::string(caller) + ": the save files are not loaded");
    return entity->getBool(key);
}
// The language as every reader of the files gets it: "en" or "ru", whatever the file held.
std::string readLanguageID() {
    // The text is dropped; the call matters for its throw when the files are not loaded.
    readText("languageID");
    return Front::saves(caller).normalizeLanguageID();
}
// A key the file lacks (written before the key existed) takes its default quietly, as the save
// store's own load does; only a value that is there and unreadable is an error.
Types::DateTime readTime(std::string_view name, const Types::DateTime& fallback) {
    const std::string text = readText(name);
    // Blank text counts as missing too, because readText gives "" for a key that is not there.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return fallback;
    try {
        return Utils::TimeUtils::fromCrossTimeStampString(text);
    } catch (const std::exception& e) {
        // One damaged date must not take every offline answer with it.
        Engine::Log::error(std::string(caller) + ": the saved \"" + std::string(name) + "\" is not a cross time stamp (" +
                           e.what() + "); the earliest date is used");
        // Not the fallback: a damaged date becomes the earliest one even where a missing key would
        // take the field's own start value.
        return Types::DateTime();
    }
}

// Field is the template parameter here, a row of PlayerFields, and hides the struct of that name
// above.
template <typename Field>
typename Field::Type readValue(const Field& field) {
    using T = typename Field::Type;
    // Chosen at compile time, because the readers return different types. Whatever is not bool,
    // int or std::string is read as a time, so a row of a new type needs its own branch here.
    if constexpr (std::is_same_v<T, bool>) return readBool(field.serverName);
    else if constexpr (std::is_same_v<T, int>) return readInt(field.serverName);
    else if constexpr (std::is_same_v<T, std::string>) return readText(field.serverName);
    else return readTime(field.serverName, field.start());
}

} // namespace

Data Function::readFiles() {
    Data data;
    data.setLanguageID(readLanguageID());
    PlayerFields::Values fields;
    // Each row's value is a member pointer into Values, so the line below reads as
    // fields.*(field.value) and fills the member that belongs to the row.
    PlayerFields::forEach([&fields](const auto& field) {
        fields.*field.value = readValue(field);
    });
    data.setFieldValues(std::move(fields));
    for (const Language& language : languages) {
        // A std::string, so that adding it to the const char* names below joins text; two plain
        // pointers could not be added.
        const std::string ending = language.ending;
        DataLevel level;
        for (const auto& field : levelInts) (level.*field.set)(readInt(field.name + ending));
        for (const auto& field : levelTexts) (level.*field.set)(readText(field.name + ending));
        (level.*levelsPassed.set)(readBool(levelsPassed.name + ending));
        (data.*language.setLevel)(std::move(level));
        DailyWord dailyWord;
        dailyWord.setTime(readTime("dailyWordTime" + ending, Types::DateTime()));
        dailyWord.setWord(readText("dailyWord" + ending));
        dailyWord.setOpenedLetters(readText("dailyWordOpenedLetters" + ending));
        (data.*language.setDailyWord)(std::move(dailyWord));
    }
    return data;
}

// The reverse of readFiles, with values as text under the names ValueTable knows. Each language
// adds 12 pairs: 3 numbers, 5 texts, the passed flag and 3 for the daily word. The two languages
// make 24, and languageID and the player fields come on top. A value added to readFiles needs its
// pair here, or the server's copy of it is not stored.
std::vector<std::pair<std::string, std::string>> Function::toParameters(const Data& data) {
    std::vector<std::pair<std::string, std::string>> values;
    values.reserve(ValueTable::count);
    values.emplace_back("languageID", data.getLanguageID());
    PlayerFields::forEach([&](const auto& field) {
        values.emplace_back(field.serverName, PlayerFields::toText(data.getFieldValues().*field.value));
    });
    for (const Language& language : languages) {
        const std::string ending = language.ending;
        const DataLevel& level = (data.*language.getLevel)();
        for (const auto& field : levelInts) values.emplace_back(field.name + ending, Utils::StrUtils::toString((level.*field.get)()));
        for (const auto& field : levelTexts) values.emplace_back(field.name + ending, (level.*field.get)());
        values.emplace_back(levelsPassed.name + ending, Utils::StrUtils::toString((level.*levelsPassed.get)()));
        const DailyWord& dailyWord = (data.*language.getDailyWord)();
        values.emplace_back("dailyWordTime" + ending, Utils::TimeUtils::toCrossTimeStampString(dailyWord.getTime()));
        values.emplace_back("dailyWord" + ending, dailyWord.getWord());
        values.emplace_back("dailyWordOpenedLetters" + ending, dailyWord.getOpenedLetters());
    }
    return values;
}

// Reads the files' values at the moment of the call, so a fallback after a wait includes what
// changed on the device meanwhile.
Server::Result<Data> Function::getData() { return Front::localAnswer<Data>(readFiles()); }

// Takes the Data by reference and may correct its language in place, so the caller's answer names
// the language that was stored. The Data must outlive the flow; callAsync ensures this by keeping
// the result in its own frame while it awaits.
Engine::Async<void> Function::writeFilesAsync(Data& data) {
    if (auto languageID = Front::normalizeServerLanguageID(data.getLanguageID())) {
        data.setLanguageID(*languageID);
    } else {
        // Must be read before the loop below overwrites the entity's languageID. Put into the
        // Data, it is then stored like the other values, which leaves the language as it was.
        std::string saved = readLanguageID();
        Engine::Log::error(std::string(caller) + ": the server's languageID \"" +
                           Front::previewServerValue(data.getLanguageID()) +
                           "\" is not a language of the game; the saved language \"" + saved + "\" stays");
        data.setLanguageID(std::move(saved));
    }
    for (const auto& [name, value] : toParameters(data)) {
        // The files get blanks for control characters; the entities hold what the files hold.
        if (!ValueTable::store(name, Save::Writer::sanitizeValue(value))) {
            throw std::logic_error(std::string(caller) + ": the save files are not loaded");
        }
    }
    // Saved once after the whole loop, not once for each name.
    Engine::Async<void> saving =
        Save::Manager::saveOrLogAsync(ValueTable::saveAllAsync(), "saving the server's data in " + ValueTable::describeFiles());
    co_await saving;
}

Engine::Async<Server::Result<Data>> Function::callAsync(float timeout) {
    if (!Front::getIsOnline()) co_return getData();
    // Taken before sending, because an upload may finish during the wait. If the mark is set now
    // and cleared before the reply comes, the later check reads false, and only this copy still
    // keeps the older reply out of the files. The later check in turn catches a mark set during
    // the wait.
    const bool wasSyncNeeded = Front::getIsNeedSync();
    Engine::Async<Server::Result<Data>> fetching = Server::GetData::FunctionEx::callAsync(timeout);
    Server::Result<Data> result = co_await fetching;
    // Handled here rather than by Front::settle, because a success must still choose between the
    // server's data and the device's.
    if (result.checkSuccess()) {
        Front::setIsOnline(true);
        // The server's copy is older than the device's until the owed upload has landed; a
        // reply to a request sent before it landed is older too.
        if (wasSyncNeeded || Front::getIsNeedSync()) co_return getData();
        // A success without data leaves the files alone and goes back as it came.
        if (result.data) {
            Engine::Async<void> writing = writeFilesAsync(*result.data);
            co_await writing;
        }
        co_return result;
    }
    if (result.networkCode == Network::Code::error) {
        // If the game was still online, the manager also marks a full upload as owed; in either
        // case the next connection check is 10 seconds away.
        Front::setIsOnline(false);
        co_return getData();
    }
    // An HTTP or server error: the caller gets its codes, and neither the files nor the online
    // state change.
    co_return result;
}

} // namespace Korvalin::Lumetria::Game::Managers::Connection::GetData

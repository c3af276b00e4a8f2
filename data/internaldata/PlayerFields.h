#pragma once

#include "data/Constants.h"
#include "data/internaldata/Manager.h"
#include "data/types/DateTime.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

// The player's plain values that live in a save file and on the server, one row each, in the
// server's order: X(file, section, Type, name, Name, getter, setter, start). name is the key in
// the file and the member on the server, Name spells it for the server record's accessors,
// getter and setter are the player model's, and start is what a new save file holds. The save
// store, the server's record and its reply, the setData table, the full upload and the
// start-up all walk this list; a new field is one row here and its accessors in the model. The
// language id, each language's level and daily-word values, the login file and the shop
// products are not rows: each has rules of its own where it is read.
#define LUMETRIA_PLAYER_FIELDS(X)                                                                                      \
    X(common, profile, bool, isSounds, IsSounds, getIsSoundsEnabled, setIsSoundsEnabled, true)                         \
    X(common, profile, bool, isMusic, IsMusic, getIsMusicEnabled, setIsMusicEnabled, true)                             \
    X(common, profile, int, experience, Experience, getExperienceCount, setExperienceCount, 0)                         \
    X(common, profile, std::string, username, Username, getUsermame, setUsername, "")                                  \
    X(common, profile, int, coins, Coins, getCoinsCount, setCoinsCount, Constants::defaultCoinsCount)                  \
    X(common, profile, int, stars, Stars, getStarsCount, setStarsCount, 0)                                             \
    X(common, profile, Types::DateTime, shopCoinsForAdvertisingLastUsedTime, ShopCoinsForAdvertisingLastUsedTime,      \
      getShopCoinsForAdvertisingLastUsedTime, setShopCoinsForAdvertisingLastUsedTime, advertisingStartTime())          \
    X(common, profile, int, lightHints, LightHints, getHintLightCount, setHintLightCount,                               \
      Constants::defaultHintLightCount)                                                                                \
    X(common, profile, int, hammerHints, HammerHints, getHintHammerCount, setHintHammerCount,                          \
      Constants::defaultHintHammerCount)                                                                               \
    X(common, profile, int, zipperHints, ZipperHints, getHintZipperCount, setHintZipperCount,                          \
      Constants::defaultHintZipperCount)                                                                               \
    X(common, profile, Types::DateTime, lightHintForAdvertisingLastUsedTime, LightHintForAdvertisingLastUsedTime,      \
      getLightHintForAdvertisingLastUsedTime, setLightHintForAdvertisingLastUsedTime, advertisingStartTime())          \
    X(common, profile, int, crosswordWordDescsHints, CrosswordWordDescsHints, getHintCrosswordWordDescsCount,          \
      setHintCrosswordWordDescsCount, Constants::defaultHintCrosswordWordDescsCount)                                   \
    X(common, profile, int, additionalWordDescsHints, AdditionalWordDescsHints, getHintAdditionalWordDescsCount,       \
      setHintAdditionalWordDescsCount, Constants::defaultHintAdditionalWordDescsCount)                                 \
    X(common, tutorials, bool, isTutorialPlayPassed, IsTutorialPlayPassed, getIsTutorialPlayPassed,                    \
      setIsTutorialPlayPassed, false)                                                                                  \
    X(common, tutorials, bool, isTutorialDailyWordPassed, IsTutorialDailyWordPassed, getIsTutorialDailyWordPassed,     \
      setIsTutorialDailyWordPassed, false)                                                                             \
    X(common, tutorials, bool, isTutorialBackgroundsPassed, IsTutorialBackgroundsPassed,                               \
      getIsTutorialBackgroundsPassed, setIsTutorialBackgroundsPassed, false)                                           \
    X(common, tutorials, bool, isTutorialTournamentPassed, IsTutorialTournamentPassed, getIsTutorialTournamentPassed,  \
      setIsTutorialTournamentPassed, false)                                                                            \
    X(common, tutorials, bool, isTutorialLevel1Passed, IsTutorialLevel1Passed, getIsTutorialLevel1Passed,              \
      setIsTutorialLevel1Passed, false)                                                                                \
    X(common, tutorials, bool, isTutorialLevel2Passed, IsTutorialLevel2Passed, getIsTutorialLevel2Passed,              \
      setIsTutorialLevel2Passed, false)                                                                                \
    X(common, tutorials, bool, isTutorialLevel3Passed, IsTutorialLevel3Passed, getIsTutorialLevel3Passed,              \
      setIsTutorialLevel3Passed, false)                                                                                \
    X(common, tutorials, bool, isTutorialLevel4Passed, IsTutorialLevel4Passed, getIsTutorialLevel4Passed,              \
      setIsTutorialLevel4Passed, false)                                                                                \
    X(common, tutorials, bool, isTutorialLevel5Passed, IsTutorialLevel5Passed, getIsTutorialLevel5Passed,              \
      setIsTutorialLevel5Passed, false)                                                                                \
    X(common, tutorials, bool, isTutorialLevel6Passed, IsTutorialLevel6Passed, getIsTutorialLevel6Passed,              \
      setIsTutorialLevel6Passed, false)                                                                                \
    X(common, tutorials, bool, isTutorialLevel7Passed, IsTutorialLevel7Passed, getIsTutorialLevel7Passed,              \
      setIsTutorialLevel7Passed, false)                                                                                \
    X(common, tutorials, bool, isTutorialLevel8Passed, IsTutorialLevel8Passed, getIsTutorialLevel8Passed,              \
      setIsTutorialLevel8Passed, false)                                                                                \
    X(common, tutorials, bool, isTutorialDictionaryPassed, IsTutorialDictionaryPassed, getIsTutorialDictionaryPassed,  \
      setIsTutorialDictionaryPassed, false)                                                                            \
    X(common, tutorials, bool, isTutorialDictionaryHintPassed, IsTutorialDictionaryHintPassed,                         \
      getIsTutorialDictionaryHintPassed, setIsTutorialDictionaryHintPassed, false)

namespace Korvalin::Lumetria::Game::Managers::InternalData::PlayerFields {

// The save file a field's key lives in.
enum class File : std::uint8_t { common };

// Where a field stands in the server's record: the profile values come before the two level
// records, the tutorial flags after them and before the two daily words.
enum class Section : std::uint8_t { profile, tutorials };

// The fields' values as one plain record, as the server sends them.
struct Values {
#define LUMETRIA_PLAYER_VALUE(file, section, Type, name, ...) Type name{};
    LUMETRIA_PLAYER_FIELDS(LUMETRIA_PLAYER_VALUE)
#undef LUMETRIA_PLAYER_VALUE
};

// What a record's getter of a field returns: a number or a flag by value, the rest by reference.
template <typename T>
using Access = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

// One row of the list.
template <typename T>
struct Field {
    static_assert(std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, std::string> ||
                      std::is_same_v<T, Types::DateTime>,
                  "a player field is a flag, an int, a text or a date; the readers know no other type");
    using Type = T;

    File file;
    Section section;
    std::string_view key;
    std::string_view serverName;
    T (*get)(const Manager& model);
    void (*set)(Manager& model, T value);
    T (*start)();
    T Values::*value;
};

// The start of the advertising clocks in a new save file.
Types::DateTime advertisingStartTime();

inline constexpr std::tuple fields{
#define LUMETRIA_PLAYER_DESCRIPTOR(file, section, Type, name, Name, getter, setter, start)                             \
    Field<Type>{File::file,                                                                                            \
                Section::section,                                                                                      \
                #name,                                                                                                 \
                #name,                                                                                                 \
                [](const Manager& model) -> Type { return model.getter(); },                                           \
                [](Manager& model, Type value) { model.setter(std::move(value)); },                                    \
                []() -> Type { return start; },                                                                        \
                &Values::name},
    LUMETRIA_PLAYER_FIELDS(LUMETRIA_PLAYER_DESCRIPTOR)
#undef LUMETRIA_PLAYER_DESCRIPTOR
};

inline constexpr std::size_t count = std::tuple_size_v<decltype(fields)>;

// Calls visit with each Field in the list's order.
template <typename Visit>
constexpr void forEach(Visit&& visit) {
    std::apply([&visit](const auto&... field) { (visit(field), ...); }, fields);
}

template <typename Visit>
constexpr void forEach(Section section, Visit&& visit) {
    forEach([section, &visit](const auto& field) {
        if (field.section == section) visit(field);
    });
}

// The text of a value in a save file and in a request: "true" or "false", decimal digits, a
// cross time stamp, or the text itself.
std::string toText(bool value);
std::string toText(int value);
std::string toText(const std::string& value);
std::string toText(const Types::DateTime& value);

} // namespace Korvalin::Lumetria::Game::Managers::InternalData::PlayerFields

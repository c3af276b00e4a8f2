/*
 * Checks the values of a loaded save file against the kind its keys call for and puts a default in
 * place of each that fails. The file's name picks the keys; each key goes to the check for a
 * counter, a flag or a time, which reports whether it replaced the value, and the reports are
 * added up. A replacement is logged before the entity changes, with the old text shortened. For
 * the common file the keys, kinds and defaults come from the player's field list; for the others
 * they are named here.
 */
#include "data/save/ValueRanges.h"

#include "common/extensions/StringExtensions.h"
#include "data/Constants.h"
#include "data/internaldata/PlayerFields.h"
#include "data/types/DateTime.h"
#include "data/utils/TimeUtils.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <type_traits>

namespace Korvalin::Lumetria::Game::Managers::Save {
namespace {

const std::string owner = "Managers::Save::Manager: ";
// In bytes, not letters; the quotes, the dots and the length note come on top.
constexpr std::size_t previewLength = 40;

void logReplaced(std::string_view file, std::string_view key, std::string_view value, std::string_view why,
                 std::string_view fallback) {
    Engine::Log::error(owner + "\"" + std::string(key) + "\" of " + std::string(file) + " holds " +
                       ValueRanges::preview(value) + ", which is " + std::string(why) + "; it takes its default " +
                       std::string(fallback));
}

// Each hold* replaces one present, non-empty value that is out of range; true when it did.
bool holdCounter(Entity& entity, std::string_view file, std::string_view key, int fallback) {
    // The getString result below is dereferenced unchecked and relies on this test having found a
    // value.
    if (!entity.checkDeep(key)) return false;
    int value = 0;
    // Both halves are needed: "abc" fails to parse, while "-5" parses and fails the range. 0 is
    // allowed.
    if (entity.tryGetInt(key, value) && value >= 0) return false;
    // Must precede addOrUpdate, as it reads the old value from the entity.
    logReplaced(file, key, *entity.getString(key),
                "no whole number from 0 to " + std::to_string(std::numeric_limits<int>::max()), std::to_string(fallback));
    entity.addOrUpdate(key, fallback);
    return true;
}

bool holdFlag(Entity& entity, std::string_view file, std::string_view key, bool fallback) {
    if (!entity.checkDeep(key)) return false;
    // Only whether the text parses matters; the parsed flag itself is not used.
    bool value = false;
    if (entity.tryGetBool(key, value)) return false;
    logReplaced(file, key, *entity.getString(key), "neither \"true\" nor \"false\"", fallback ? "true" : "false");
    entity.addOrUpdate(key, fallback);
    return true;
}

bool holdTime(Entity& entity, std::string_view file, std::string_view key, const Types::DateTime& fallback) {
    if (!entity.checkDeep(key)) return false;
    const std::string text = *entity.getString(key);
    // The parse serves only as a test. Just std::invalid_argument means a bad stamp; another
    // exception goes on to the caller.
    try {
        (void)Utils::TimeUtils::fromCrossTimeStampString(text);
        return false;
    } catch (const std::invalid_argument&) {
    }
    // Converted once, so the log shows exactly the text that is stored.
    const std::string stamp = Utils::TimeUtils::toCrossTimeStampString(fallback);
    logReplaced(file, key, text, "no cross time stamp", stamp);
    entity.addOrUpdate(key, stamp);
    return true;
}

// The level's counters and flags, the same in both languages' files; the pool and the number
// name the level and are held where the levels are known.
constexpr std::array<std::string_view, 8> levelCounters{
    "experience",     "mistakes",       "earnedCoins", "usedLightHints", "usedHammerHints", "usedZipperHints",
    "usedCrosswordWordDescsAdvertisement", "usedAdditionalWordDescsAdvertisement",
};
constexpr std::array<std::string_view, 3> levelFlags{"isLevelsPassed", "isUsedCrosswordWordDescsHint",
                                                     "isUsedAdditionalWordDescsHint"};

} // namespace

std::string ValueRanges::preview(std::string_view value) {
    // A value of up to 40 bytes is taken whole and the loop does not run. With a two-byte letter
    // at bytes 39 and 40, the cut starts at 40, meets the letter's second byte, and moves to 39,
    // leaving the letter out.
    std::size_t cut = std::min(value.size(), previewLength);
    // Never inside a letter's UTF-8 bytes.
    while (cut < value.size() && cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;
    std::string shown = "\"" + Common::Extensions::StringExtensions::replaceControlCharacters(value.substr(0, cut)) + "\"";
    // The dots go in before the closing quote and the length after it. The length is that of the
    // whole value, so one of 50 bytes ends in ..." (50 bytes).
    if (value.size() > previewLength) shown.insert(shown.size() - 1, "...").append(" (" + std::to_string(value.size()) + " bytes)");
    return shown;
}

int ValueRanges::hold(Entity& entity, std::string_view file) {
    int replaced = 0;
    // An unknown name matches no branch, changes nothing and gives 0.
    if (file == Constants::saveNetworkFilename) {
        replaced += holdFlag(entity, file, "isNeedSync", false) ? 1 : 0;
    } else if (file == Constants::saveLoginFilename) {
        replaced += holdCounter(entity, file, "loginsCount", 0) ? 1 : 0;
        replaced += holdTime(entity, file, "lastLoginTime", InternalData::PlayerFields::advertisingStartTime()) ? 1 : 0;
    } else if (file == Constants::saveCommonFilename) {
        // The field's type picks the check at compile time; a field that is no bool, int or
        // DateTime is passed over, so a new type needs a branch here to be held.
        InternalData::PlayerFields::forEach([&](const auto& field) {
            using T = typename std::decay_t<decltype(field)>::Type;
            if constexpr (std::is_same_v<T, bool>) replaced += holdFlag(entity, file, field.key, field.start()) ? 1 : 0;
            else if constexpr (std::is_same_v<T, int>) replaced += holdCounter(entity, file, field.key, field.start()) ? 1 : 0;
            else if constexpr (std::is_same_v<T, Types::DateTime>) replaced += holdTime(entity, file, field.key, field.start()) ? 1 : 0;
        });
    } else if (file == Constants::saveLevelEnFilename || file == Constants::saveLevelRuFilename) {
        // Both level files share these keys, so a key added to either array is checked in both.
        for (std::string_view key : levelCounters) replaced += holdCounter(entity, file, key, 0) ? 1 : 0;
        for (std::string_view key : levelFlags) replaced += holdFlag(entity, file, key, false) ? 1 : 0;
    } else if (file == Constants::saveDailyWordEnFilename || file == Constants::saveDailyWordRuFilename) {
        // As a missing file's: the word's day starts now.
        replaced += holdTime(entity, file, "time", Types::DateTime::utcNow()) ? 1 : 0;
    }
    return replaced;
}

} // namespace Korvalin::Lumetria::Game::Managers::Save

#pragma once

#include "common/lumetriabase/Level.h"
#include "engine/core/Async.h"

#include <optional>
#include <string>
#include <string_view>

namespace Korvalin::Lumetria::Game::Utils::LevelUtils {

// The current level of the player: its resource, the per-language names its values travel
// under, the level-pool rule and the level file's saves. Main thread only.

// The level resource at path (see ResourcePathUtils::getLevelPath), read synchronously.
// Throws FormatException for malformed content and std::runtime_error for a missing resource.
Common::LumetriaBase::Level loadFromDatabase(std::string_view path);

// base followed by "En" or "Ru" for the player model's language; none for any other language.
std::optional<std::string> getParamNameWithLanguage(std::string_view base);
// "levelPoolEn", "levelEn", "openedWordsEn", "openedLettersEn", "openedAdditionalWordsEn",
// "isLevelsPassedEn", "openedCrosswordWordDescsEn", "openedAdditionalWordDescsEn",
// "experienceEn", or their "Ru" twins.
std::optional<std::string> getLevelPoolNumberParamNameWithLanguage();
std::optional<std::string> getLevelNumberParamNameWithLanguage();
std::optional<std::string> getOpenedWordsParamNameWithLanguage();
std::optional<std::string> getOpenedLettersParamNameWithLanguage();
std::optional<std::string> getOpenedAdditionalWordsParamNameWithLanguage();
std::optional<std::string> getIsLevelsPassedParamNameWithLanguage();
std::optional<std::string> getOpenedCrosswordWordDescsParamNameWithLanguage();
std::optional<std::string> getOpenedAdditionalWordDescsParamNameWithLanguage();
std::optional<std::string> getExperienceParamNameWithLanguage();

// The shipped level count of the player model's language (Constants); 0 for another one.
int getTotalLevelsCountWithLanguage();
int getTotalLevelsCount(std::string_view languageID);
// The number moved into 1 .. the language's shipped level count, so that no missing level
// resource is ever asked for; another language only keeps it at least 1.
int clampLevelNumber(std::string_view languageID, int levelNumber);

// 8 for "en", 6 for "ru": the pool of a new player and the replacement of every unusable
// pool; 0 for another language.
int getLastLevelPoolNumber(std::string_view languageID);
// A pool the language has (7 and 8 for "en", 5 and 6 for "ru") whose levels ship. The last
// pool counts as shipped: it is what every other pool falls back to.
bool checkLevelPoolNumber(std::string_view languageID, int levelPoolNumber);

// The nine per-level counters of the current language's level file into the player model;
// a missing or unreadable key gives 0 (false for the two flags).
void applyLevelCounters();

// The current language's level file, written before the call returns (throws on failure),
// or asynchronously; nothing for another language.
void saveLevel();
Engine::Async<void> saveLevelAsync();

} // namespace Korvalin::Lumetria::Game::Utils::LevelUtils

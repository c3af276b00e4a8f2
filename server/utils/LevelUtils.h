#pragma once

#include "common/lumetriabase/Level.h"
#include "data/utils/LevelRules.h"
#include "engine/core/Async.h"
#include "server/network/http/server/getdata/Data.h"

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
// The rules for any language (getTotalLevelsCount, clampLevelNumber, getLastLevelPoolNumber,
// checkLevelPoolNumber) are in data/utils/LevelRules.h, since the save store applies them too.
int getTotalLevelsCountWithLanguage();

// Takes the current language's level progress from the player data (the getData front's
// success) into the player model, then sets the highest level reached to the larger of the
// two languages' level numbers. Progress (open words, letters or hidden words) is kept only
// in a usable pool; otherwise the model gets the language's last pool with empty progress
// strings and experience 0. Without progress the pool is always the last one. Level numbers
// are clamped to the shipped levels; the counters come from the level file (applyLevelCounters).
// Only the model changes.
void setLevel(const Network::Http::Server::GetData::Data& data);
void setLevelParams(std::string_view languageID, const Network::Http::Server::GetData::DataLevel& level);

// The nine per-level counters of the current language's level file into the player model;
// a missing or unreadable key gives 0 (false for the two flags).
void applyLevelCounters();

// The current language's level file, written before the call returns (throws on failure),
// or asynchronously; nothing for another language.
void saveLevel();
Engine::Async<void> saveLevelAsync();

} // namespace Korvalin::Lumetria::Game::Utils::LevelUtils

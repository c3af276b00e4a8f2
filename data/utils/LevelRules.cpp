/*
 * Answers which level numbers and pools a language has, from constants and, for an older pool, a
 * look into the resource database. Languages are matched exactly against the lower-case ids, and 0
 * stands for an unknown language, which the other rules test for.
 */
#include "data/utils/LevelRules.h"

#include "data/Constants.h"
#include "data/utils/LanguageUtils.h"
#include "data/utils/ResourcePathUtils.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/resources/TextAsset.h"

#include <algorithm>

namespace Korvalin::Lumetria::Game::Utils::LevelUtils {

int getTotalLevelsCount(std::string_view languageID) {
    if (languageID == LanguageUtils::english) return Constants::totalLevelsEnCount;
    if (languageID == LanguageUtils::russian) return Constants::totalLevelsRuCount;
    return 0;
}

int clampLevelNumber(std::string_view languageID, int levelNumber) {
    const int count = getTotalLevelsCount(languageID);
    // An unknown language has count 0; taking the minimum with it would turn every positive number
    // into 0.
    if (count > 0) levelNumber = std::min(levelNumber, count);
    // The lower limit comes last, so zero and negative numbers are raised to the first level.
    return std::max(levelNumber, Constants::defaultLevelNumber);
}

int getLastLevelPoolNumber(std::string_view languageID) {
    if (languageID == LanguageUtils::english) return Constants::lastLevelPoolNumberEn;
    if (languageID == LanguageUtils::russian) return Constants::lastLevelPoolNumberRu;
    return 0;
}

bool checkLevelPoolNumber(std::string_view languageID, int levelPoolNumber) {
    const int last = getLastLevelPoolNumber(languageID);
    // Without this, pool 0 of an unknown language would equal last and be accepted.
    if (last == 0) return false;
    if (levelPoolNumber == last) return true;
    // Only the pool just before the last is left to consider: with 8 as the last, 7 goes on and 6
    // or 9 is refused.
    if (levelPoolNumber != last - 1) return false;
    // An older pool of the language is only usable when its levels ship.
    auto path = ResourcePathUtils::getLevelPath(languageID, levelPoolNumber, Constants::defaultLevelNumber);
    // Looks for the pool's first level alone, as a sign for the whole pool, and does not load it.
    return path && Engine::ResourceDatabase::findFile(*path, Engine::TextAsset::extensions).has_value();
}

} // namespace Korvalin::Lumetria::Game::Utils::LevelUtils

#pragma once

#include <string_view>

namespace Korvalin::Lumetria::Game::Utils::LevelUtils {

// The level rules that hold for any stored level, with or without the server link: which
// numbers and pools a language ships. The rest of LevelUtils (server/utils) builds on them.

// The shipped level count of the language (Constants); 0 for another one.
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

} // namespace Korvalin::Lumetria::Game::Utils::LevelUtils

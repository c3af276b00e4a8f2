#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Korvalin::Lumetria::Game::Utils::ResourcePathUtils {

// The content paths that hold a language id. Only English and Russian content ships, so only
// "en" and "ru" (in either case) make a path; any other id gives none with a logged error
// rather than a path that a crafted id could bend.

// "EN" or "RU".
std::optional<std::string> getLanguageFolder(std::string_view languageID);
// "Levels/EN/Pools/{pool}/Common/{levelNumber}".
std::optional<std::string> getLevelPath(std::string_view languageID, int levelPool, int levelNumber);
// "Dictionaries/EN/EN".
std::optional<std::string> getDictionaryPath(std::string_view languageID);
// "DailyWords/EN".
std::optional<std::string> getDailyWordsPath(std::string_view languageID);
// "Tournaments/Levels/EN" and "Tournaments/Names/EN".
std::optional<std::string> getTournamentLevelsPath(std::string_view languageID);
std::optional<std::string> getTournamentNamesPath(std::string_view languageID);
// "Localization/EN" and "Notifications/EN".
std::optional<std::string> getLocalizationPath(std::string_view languageID);
std::optional<std::string> getNotificationsPath(std::string_view languageID);

} // namespace Korvalin::Lumetria::Game::Utils::ResourcePathUtils

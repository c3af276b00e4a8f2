/*
 * Builds resource paths from a language id. Each builder goes through getLanguageFolder, which
 * maps the id to a fixed folder name, so the id's own text never enters a path. An unknown id is
 * logged there once per call and passed up as an empty optional, which callers must check.
 */
#include "data/utils/ResourcePathUtils.h"

#include "engine/core/Log.h"

namespace Korvalin::Lumetria::Game::Utils::ResourcePathUtils {
namespace {

// Joins before, the folder and after; with after left out, the path ends in the folder name.
std::optional<std::string> withFolder(std::string_view languageID, std::string_view before, std::string_view after = {}) {
    auto folder = getLanguageFolder(languageID);
    if (!folder) return std::nullopt;
    std::string path(before);
    path += *folder;
    path += after;
    return path;
}

} // namespace

std::optional<std::string> getLanguageFolder(std::string_view languageID) {
    // Both spellings are listed outright, so a mixed "En" is not matched.
    if (languageID == "en" || languageID == "EN") return "EN";
    if (languageID == "ru" || languageID == "RU") return "RU";
    Engine::Log::error("Utils.ResourcePathUtils: no content for the language id \"" + std::string(languageID) + "\"");
    return std::nullopt;
}

// For "en", pool 8 and level 12 this gives "Levels/EN/Pools/8/Common/12". Whether such a resource
// exists is not looked up here.
std::optional<std::string> getLevelPath(std::string_view languageID, int levelPool, int levelNumber) {
    return withFolder(languageID, "Levels/",
                      "/Pools/" + std::to_string(levelPool) + "/Common/" + std::to_string(levelNumber));
}

// The folder name occurs twice, as folder and as file, which withFolder cannot express.
std::optional<std::string> getDictionaryPath(std::string_view languageID) {
    auto folder = getLanguageFolder(languageID);
    if (!folder) return std::nullopt;
    return "Dictionaries/" + *folder + "/" + *folder;
}

std::optional<std::string> getDailyWordsPath(std::string_view languageID) { return withFolder(languageID, "DailyWords/"); }

std::optional<std::string> getTournamentLevelsPath(std::string_view languageID) {
    return withFolder(languageID, "Tournaments/Levels/");
}

std::optional<std::string> getTournamentNamesPath(std::string_view languageID) {
    return withFolder(languageID, "Tournaments/Names/");
}

std::optional<std::string> getLocalizationPath(std::string_view languageID) {
    return withFolder(languageID, "Localization/");
}

std::optional<std::string> getNotificationsPath(std::string_view languageID) {
    return withFolder(languageID, "Notifications/");
}

} // namespace Korvalin::Lumetria::Game::Utils::ResourcePathUtils

/*
 * Maps a language to its tournament file under the persistent data folder and back. Just "en" and
 * "ru" are known, so a further language must be added to both lookups.
 */
#include "meta/tournaments/Utils.h"

#include "data/Constants.h"
#include "engine/core/Settings.h"

#include <stdexcept>
#include <string>

namespace Korvalin::Lumetria::Game::Managers::Tournaments {

std::filesystem::path Utils::getFullDir() {
    return std::filesystem::path(Engine::Settings::get().persistentDataPath) / Constants::tournamentsDir;
}

// The match is exact: "EN" throws.
std::filesystem::path Utils::getFullFilename(std::string_view languageID) {
    if (languageID == "en") return getFullDir() / Constants::tournamentEnFilename;
    if (languageID == "ru") return getFullDir() / Constants::tournamentRuFilename;
    throw std::invalid_argument("Managers.Tournaments.Utils.getFullFilename(): no tournaments in the language \"" +
                                std::string(languageID) + "\"");
}

// An unknown name gives an empty view instead of throwing, so callers can skip foreign files.
std::string_view Utils::getLanguageIDOfFilename(const std::filesystem::path& filename) {
    const auto name = filename.filename();
    if (name == Constants::tournamentEnFilename) return "en";
    if (name == Constants::tournamentRuFilename) return "ru";
    return {};
}

} // namespace Korvalin::Lumetria::Game::Managers::Tournaments

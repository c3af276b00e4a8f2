#pragma once

#include <filesystem>
#include <string_view>

namespace Korvalin::Lumetria::Game::Managers::Tournaments {

// Where the tournament files live: one per language in "Tournaments" of the persistent data
// directory.
class Utils {
public:
    static std::filesystem::path getFullDir();
    // "EN.txt" or "RU.txt" in that folder; throws std::invalid_argument for another language.
    static std::filesystem::path getFullFilename(std::string_view languageID);
    // "en" or "ru" for a tournament file's name; empty for any other name.
    static std::string_view getLanguageIDOfFilename(const std::filesystem::path& filename);
};

} // namespace Korvalin::Lumetria::Game::Managers::Tournaments

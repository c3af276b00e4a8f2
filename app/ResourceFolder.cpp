/*
 * Locates the resources folder from the running program's own path and checks that a folder has
 * what the start needs. The two functions return strings of opposite sense: findResourceFolder
 * gives the folder, and empty is its failure, while checkResourceFolder gives the complaint, and
 * empty is its success. The first only tests that a candidate is a directory, so its result still
 * has to go through the second.
 */
#include "app/ResourceFolder.h"

#include "data/utils/LanguageUtils.h"
#include "data/utils/ResourcePathUtils.h"

#include <filesystem>
#include <system_error>

namespace Lumetria::App {

std::string findResourceFolder(std::string& message) {
    std::error_code error;
    // Linux keeps this link to the running binary, so the result depends neither on the working
    // directory nor on how the program was called.
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        message = "cannot tell where the executable is: " + error.message();
        return {};
    }
    std::filesystem::path folder = executable.parent_path();
    // Relative to the executable's folder, so an installed tree can move as a whole.
    const std::filesystem::path candidates[] = {folder / "resources", folder / LUMETRIA_INSTALLED_RESOURCES};
    for (const auto& candidate : candidates) {
        // The first candidate that is a directory wins, so a folder beside the program hides the
        // installed one. message is left untouched on success.
        if (std::filesystem::is_directory(candidate, error)) return candidate.lexically_normal().string();
    }
    message = "no resources folder at " + candidates[0].string() + " or " + candidates[1].lexically_normal().string();
    return {};
}

std::string checkResourceFolder(const std::string& folder) {
    namespace Game = Korvalin::Lumetria::Game;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(folder, error);
    if (!std::filesystem::exists(status)) return "no resources folder at " + folder;
    if (!std::filesystem::is_directory(status)) return "the resources folder " + folder + " is not a folder";
    // On an error is_empty returns false, so a folder that cannot be listed is judged by the table
    // check below.
    if (std::filesystem::is_empty(folder, error)) return "the resources folder " + folder + " is empty";
    // Without its texts no scene can say anything, and the loading screen would wait for them.
    std::string missing;
    for (std::string_view languageID : {Game::Utils::LanguageUtils::english, Game::Utils::LanguageUtils::russian}) {
        const std::string table = *Game::Utils::ResourcePathUtils::getLocalizationPath(languageID) + ".txt";
        if (std::filesystem::is_regular_file(std::filesystem::path(folder) / table, error)) continue;
        // The loop goes on after a missing table so that one message can name both, joined by
        // "nor".
        missing += (missing.empty() ? "" : " nor ") + table;
    }
    if (!missing.empty()) return "the resources folder " + folder + " has no text table " + missing;
    return {};
}

} // namespace Lumetria::App

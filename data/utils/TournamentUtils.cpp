/*
 * Loads the level table and the opponent names from text resources. Both loaders get the asset
 * through loadRequired, which throws when it is missing, so they read its bytes without a null
 * check.
 */
#include "data/utils/TournamentUtils.h"

#include "common/extensions/StringExtensions.h"
#include "common/io/LineReader.h"
#include "data/utils/TextResourceUtils.h"

namespace Korvalin::Lumetria::Game::Utils::TournamentUtils {

Common::LumetriaBase::TournamentLevelsInfo loadLevelsFromDatabase(std::string_view path) {
    auto asset = TextResourceUtils::loadRequired(path, "Utils.TournamentUtils.loadLevelsFromDatabase()");
    return Common::LumetriaBase::TournamentLevelsInfo::load(std::string_view(asset->getBytes()));
}

std::vector<std::string> loadNamesFromDatabase(std::string_view path) {
    auto asset = TextResourceUtils::loadRequired(path, "Utils.TournamentUtils.loadNamesFromDatabase()");
    return readNames(asset->getBytes());
}

std::vector<std::string> readNames(std::string_view bytes) {
    std::vector<std::string> names;
    Common::IO::LineReader lines(bytes);
    while (auto line = lines.readLine()) {
        // Trimming comes before the emptiness test, so a line of blanks is skipped too. Each name
        // is copied, so the list outlives the bytes.
        std::string_view name = Common::Extensions::StringExtensions::trim(*line);
        if (!name.empty()) names.emplace_back(name);
    }
    return names;
}

} // namespace Korvalin::Lumetria::Game::Utils::TournamentUtils

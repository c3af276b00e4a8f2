/*
 * Loads a crossword by reading its text resource whole and parsing the bytes.
 */
#include "data/utils/CrosswordUtils.h"

#include "data/utils/TextResourceUtils.h"

namespace Korvalin::Lumetria::Game::Utils::CrosswordUtils {

Common::CrosswordBase::Crossword loadFromDatabase(std::string_view path) {
    auto asset = TextResourceUtils::loadRequired(path, "Utils.CrosswordUtils.loadFromDatabase()");
    // The local asset keeps the bytes alive until the parse is done.
    return Common::CrosswordBase::Crossword::load(std::string_view(asset->getBytes()));
}

} // namespace Korvalin::Lumetria::Game::Utils::CrosswordUtils

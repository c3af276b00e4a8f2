/*
 * Loads a word-meaning dictionary by reading its text resource whole and parsing the bytes.
 */
#include "data/utils/DictionaryUtils.h"

#include "data/utils/TextResourceUtils.h"

namespace Korvalin::Lumetria::Game::Utils::DictionaryUtils {

Common::WordDescriptionDictionaryLib::WordDescriptionDictionary loadFromDatabase(std::string_view path) {
    auto asset = TextResourceUtils::loadRequired(path, "Utils.DictionaryUtils.loadFromDatabase()");
    // The parser is given a view, and the local asset keeps its bytes alive until load returns.
    return Common::WordDescriptionDictionaryLib::WordDescriptionDictionary::load(std::string_view(asset->getBytes()));
}

} // namespace Korvalin::Lumetria::Game::Utils::DictionaryUtils

#pragma once

#include "common/worddescriptiondictionarylib/WordDescriptionDictionary.h"

#include <string_view>

namespace Korvalin::Lumetria::Game::Utils::DictionaryUtils {

// The word-meaning dictionary at path (see ResourcePathUtils::getDictionaryPath), read
// synchronously. Throws FormatException for a repeated word and std::runtime_error for a
// missing resource.
Common::WordDescriptionDictionaryLib::WordDescriptionDictionary loadFromDatabase(std::string_view path);

} // namespace Korvalin::Lumetria::Game::Utils::DictionaryUtils

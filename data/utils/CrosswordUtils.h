#pragma once

#include "common/crosswordbase/Crossword.h"

#include <string_view>

namespace Korvalin::Lumetria::Game::Utils::CrosswordUtils {

// A standalone crossword resource, read synchronously. Throws FormatException for malformed
// content and std::runtime_error for a missing resource.
Common::CrosswordBase::Crossword loadFromDatabase(std::string_view path);

} // namespace Korvalin::Lumetria::Game::Utils::CrosswordUtils

#pragma once

#include "common/lumetriabase/Level.h"

#include <string_view>

namespace Korvalin::Lumetria::Game::Utils::LevelUtils {

// The level resource at path (see ResourcePathUtils::getLevelPath), read synchronously.
// Throws FormatException for malformed content and std::runtime_error for a missing resource.
Common::LumetriaBase::Level loadFromDatabase(std::string_view path);

} // namespace Korvalin::Lumetria::Game::Utils::LevelUtils

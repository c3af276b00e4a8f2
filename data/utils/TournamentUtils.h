#pragma once

#include "common/lumetriabase/TournamentLevelsInfo.h"

#include <string>
#include <string_view>
#include <vector>

namespace Korvalin::Lumetria::Game::Utils::TournamentUtils {

// The tournament level table at path ("Tournaments/Levels/EN"), read synchronously. Throws
// FormatException for malformed content and std::runtime_error for a missing resource.
Common::LumetriaBase::TournamentLevelsInfo loadLevelsFromDatabase(std::string_view path);

// The opponent names at path ("Tournaments/Names/EN"): one a line, trimmed, empty lines
// skipped, duplicates kept, in file order. Throws std::runtime_error for a missing resource.
std::vector<std::string> loadNamesFromDatabase(std::string_view path);
// The same from the resource's bytes.
std::vector<std::string> readNames(std::string_view bytes);

} // namespace Korvalin::Lumetria::Game::Utils::TournamentUtils

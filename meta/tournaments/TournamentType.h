#pragma once

#include <cstdint>

namespace Korvalin::Lumetria::Game::Managers::Tournaments {

// The one kind of result a tournament counts, fixed when it is created.
enum class TournamentType : std::uint8_t { stars = 0, crosswordWordLetters = 1, additionalWords = 2 };

} // namespace Korvalin::Lumetria::Game::Managers::Tournaments

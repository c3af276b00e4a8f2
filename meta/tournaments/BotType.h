#pragma once

#include <cstdint>

namespace Korvalin::Lumetria::Game::Managers::Tournaments {

// An opponent's strength; stored by number in the tournament file.
enum class BotType : std::uint8_t { test = 0, easy = 1, normal = 2, hard = 3, expert = 4 };

} // namespace Korvalin::Lumetria::Game::Managers::Tournaments

#pragma once

#include <cstdint>

namespace Korvalin::Lumetria::Game::Enums::Backgrounds {

// What a pack panel's small picture shows: a background passed, the player's current one, or a
// locked one still ahead.
enum class BackgroundStatus : std::uint8_t { completed = 0, active = 1, notAvailable = 2 };

} // namespace Korvalin::Lumetria::Game::Enums::Backgrounds

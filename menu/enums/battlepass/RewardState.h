#pragma once

#include <cstdint>

namespace Korvalin::Lumetria::Game::Enums::BattlePass {

// Whether a battle-pass reward can be taken, was taken, or is still out of reach.
enum class RewardState : std::uint8_t { available = 0, got = 1, notAvailable = 2 };

} // namespace Korvalin::Lumetria::Game::Enums::BattlePass

#pragma once

#include <cstdint>

namespace Korvalin::Lumetria::Game::Enums::BattlePass {

// What one reward of a battle-pass step gives.
enum class RewardType : std::uint8_t { coin = 0, light = 1, hammer = 2, zipper = 3 };

} // namespace Korvalin::Lumetria::Game::Enums::BattlePass

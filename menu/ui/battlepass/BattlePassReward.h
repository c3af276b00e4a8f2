#pragma once

#include "menu/ui/battlepass/RewardBase.h"

namespace Korvalin::Lumetria::Game::UI::BattlePass {

// A reward of the battle-pass column.
class BattlePassReward final : public RewardBase {
public:
    BattlePassReward(Parts parts, Settings settings) : RewardBase(std::move(parts), std::move(settings)) {}
};

} // namespace Korvalin::Lumetria::Game::UI::BattlePass

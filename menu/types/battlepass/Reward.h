#pragma once

#include "menu/enums/battlepass/RewardType.h"

namespace Korvalin::Lumetria::Game::Types::BattlePass {

// One reward of a battle-pass step: its kind and amount.
class Reward {
public:
    Reward(Enums::BattlePass::RewardType type, int value) : type_(type), value_(value) {}

    Enums::BattlePass::RewardType getRewardType() const { return type_; }
    int getValue() const { return value_; }

private:
    Enums::BattlePass::RewardType type_;
    int value_;
};

} // namespace Korvalin::Lumetria::Game::Types::BattlePass

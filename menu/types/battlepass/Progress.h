#pragma once

#include "menu/types/battlepass/Reward.h"

#include <utility>
#include <vector>

namespace Korvalin::Lumetria::Game::Types::BattlePass {

// One step of a battle pass: the stars it needs, its free reward and the pass holders' rewards.
class Progress {
public:
    Progress(int starsCount, Reward freeReward, std::vector<Reward> battlePassRewards)
        : starsCount_(starsCount), freeReward_(freeReward), battlePassRewards_(std::move(battlePassRewards)) {}

    int getStarsCount() const { return starsCount_; }
    const Reward& getFreeReward() const { return freeReward_; }
    const std::vector<Reward>& getBattlePassRewards() const { return battlePassRewards_; }

private:
    int starsCount_;
    Reward freeReward_;
    std::vector<Reward> battlePassRewards_;
};

} // namespace Korvalin::Lumetria::Game::Types::BattlePass

#pragma once

#include "engine/core/Object.h"
#include "menu/enums/battlepass/RewardState.h"
#include "menu/types/battlepass/Progress.h"
#include "ui/anim/Button.h"

#include <vector>

namespace Engine::UI {
class Button;
}

namespace Korvalin::Lumetria::Game::UI::BattlePass {

class BattlePassReward;
class RewardBase;

// One half of a battle-pass row: the free column's reward, or the pass holders' column, which
// stays empty for now.
class LineButton final : public Anim::Button {
public:
    static constexpr float rewardTop = 72.0f;

    struct Parts {
        Engine::Template uiFreeRewardTemplate;
        BattlePassReward* uiBattlePassReward = nullptr;
        // Nothing is collected yet: the row takes no taps.
        Engine::UI::Button* uiButton = nullptr;
    };

    LineButton(Parts parts, Settings settings) : Button(std::move(settings)), parts_(std::move(parts)) {}

    // A free row gets its reward in its middle, 72 below its top; a battle-pass row gets nothing.
    void setContent(const Types::BattlePass::Progress& progress, bool isFree);
    void setRewardState(Enums::BattlePass::RewardState rewardState);

    const std::vector<RewardBase*>& getRewards() const { return rewards_; }

private:
    void createFreeContent(const Types::BattlePass::Progress& progress);
    void createBattlePassContent(const Types::BattlePass::Progress& progress) { (void)progress; }

    Parts parts_;
    std::vector<RewardBase*> rewards_;
};

} // namespace Korvalin::Lumetria::Game::UI::BattlePass

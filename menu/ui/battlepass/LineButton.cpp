/*
 * Fills one half of a row from a step's data: the free half makes a reward from its template,
 * places it and keeps a pointer for later state changes, while the other half makes nothing.
 */
#include "menu/ui/battlepass/LineButton.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "menu/ui/battlepass/FreeReward.h"

namespace Korvalin::Lumetria::Game::UI::BattlePass {

void LineButton::setContent(const Types::BattlePass::Progress& progress, bool isFree) {
    if (isFree) createFreeContent(progress);
    else createBattlePassContent(progress);
}

void LineButton::createFreeContent(const Types::BattlePass::Progress& progress) {
    auto object = Engine::instantiate(parts_.uiFreeRewardTemplate, "FreeReward", getObject());
    auto* reward = object ? object->getComponent<FreeReward>().get() : nullptr;
    if (!reward) {
        Engine::Log::error("UI.BattlePass.LineButton: the free reward template makes no reward");
        return;
    }
    const float rowWidth = getWidth();
    // Centres the reward by its left edge: in a half 388 wide, a reward 200 wide goes to 194 - 100
    // = 94.
    reward->setPos(rowWidth * 0.5f - reward->getWidth() * 0.5f, -rewardTop);
    reward->setContent(progress.getFreeReward());
    reward->setState(Enums::BattlePass::RewardState::notAvailable);
    rewards_.push_back(reward);
}

// Reaches only rewards already made, so it does nothing before setContent or on a pass holders'
// half.
void LineButton::setRewardState(Enums::BattlePass::RewardState rewardState) {
    for (auto* reward : rewards_) reward->setState(rewardState);
}

} // namespace Korvalin::Lumetria::Game::UI::BattlePass

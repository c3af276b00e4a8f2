/*
 * Turns a reward's kind and amount into an icon, an aspect ratio and a number, skipping any part
 * that is not set.
 */
#include "menu/ui/battlepass/RewardBase.h"

#include "engine/resources/Sprite.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace Korvalin::Lumetria::Game::UI::BattlePass {

using Enums::BattlePass::RewardType;

void RewardBase::setContent(const Types::BattlePass::Reward& reward) {
    // Stays null for a kind outside the switch, which clears the icon.
    Sprite sprite;
    switch (reward.getRewardType()) {
    case RewardType::coin: sprite = parts_.coinSprite; break;
    case RewardType::light: sprite = parts_.lightSprite; break;
    case RewardType::hammer: sprite = parts_.hammerSprite; break;
    case RewardType::zipper: sprite = parts_.zipperSprite; break;
    }
    if (parts_.uiIconImage) parts_.uiIconImage->setSprite(sprite);
    // Without a sprite of some height the fitter keeps its former ratio, which also avoids
    // dividing by zero. The casts keep the fraction: 100 by 200 gives 0.5, not 0.
    if (parts_.uiIconAspectRatioFitter && sprite && sprite->getHeight() > 0) {
        parts_.uiIconAspectRatioFitter->setAspectRatio(static_cast<float>(sprite->getWidth()) / static_cast<float>(sprite->getHeight()));
    }
    if (parts_.uiCountText) parts_.uiCountText->setText(std::to_string(reward.getValue()));
}

} // namespace Korvalin::Lumetria::Game::UI::BattlePass

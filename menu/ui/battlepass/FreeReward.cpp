/*
 * Shows a free reward's state by tinting its plate, icon and count and by switching two animated
 * marks. The marks' animation systems are set up on creation, and setState then drives both of
 * them on each call, so going from one state to another needs no separate clean-up.
 */
#include "menu/ui/battlepass/FreeReward.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/ui/battlepass/ReceiptReminder.h"
#include "menu/ui/battlepass/ReceiveIndicator.h"

namespace Korvalin::Lumetria::Game::UI::BattlePass {

using Enums::BattlePass::RewardState;

namespace {

// Asks the element first, so a state set twice does not force an animation it cannot play now. A
// missing mark is skipped.
void showIfPossible(Anim::Base* element, bool isShown) {
    if (!element) return;
    if (isShown && element->checkShowAnimPossibility()) element->showAnim(false);
    if (!isShown && element->checkHideAnimPossibility()) element->hideAnim(false);
}

} // namespace

void FreeReward::onCreate() {
    RewardBase::onCreate();
    if (uiReceiptReminder_) uiReceiptReminder_->initializationAnimationSystem(true);
    if (uiReceiveIndicator_) uiReceiveIndicator_->initializationAnimationSystem(true);
}

void FreeReward::setState(RewardState state) {
    state_ = state;
    const float shade = state == RewardState::notAvailable ? notAvailableShade : 1.0f;
    const Engine::Color color{shade, shade, shade, 1.0f};
    if (parts_.uiBackgroundImage) parts_.uiBackgroundImage->setColor(color);
    if (parts_.uiIconImage) parts_.uiIconImage->setColor(color);
    if (parts_.uiCountText) parts_.uiCountText->setColor(color);
    // At most one mark is wanted at a time; notAvailable asks both to hide.
    showIfPossible(uiReceiptReminder_, state == RewardState::available);
    showIfPossible(uiReceiveIndicator_, state == RewardState::got);
}

} // namespace Korvalin::Lumetria::Game::UI::BattlePass

#pragma once

#include "menu/ui/battlepass/RewardBase.h"

namespace Korvalin::Lumetria::Game::UI::BattlePass {

class ReceiptReminder;
class ReceiveIndicator;

// The reward of the free column: full colour with its reminder while it can be taken, full
// colour with the tick once taken, grey while out of reach.
class FreeReward final : public RewardBase {
public:
    static constexpr float notAvailableShade = 0.75f;

    FreeReward(Parts parts, ReceiptReminder* uiReceiptReminder, ReceiveIndicator* uiReceiveIndicator, Settings settings)
        : RewardBase(std::move(parts), std::move(settings)), uiReceiptReminder_(uiReceiptReminder), uiReceiveIndicator_(uiReceiveIndicator) {}

    void onCreate() override;
    void setState(Enums::BattlePass::RewardState state) override;

    Enums::BattlePass::RewardState getState() const { return state_; }
    ReceiptReminder* getReceiptReminder() const { return uiReceiptReminder_; }
    ReceiveIndicator* getReceiveIndicator() const { return uiReceiveIndicator_; }

private:
    ReceiptReminder* uiReceiptReminder_;
    ReceiveIndicator* uiReceiveIndicator_;
    Enums::BattlePass::RewardState state_ = Enums::BattlePass::RewardState::notAvailable;
};

} // namespace Korvalin::Lumetria::Game::UI::BattlePass

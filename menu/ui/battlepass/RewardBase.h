#pragma once

#include "menu/enums/battlepass/RewardState.h"
#include "menu/types/battlepass/Reward.h"
#include "ui/anim/Panel.h"

#include <memory>

namespace Engine {
class Sprite;
}
namespace Engine::UI {
class AspectRatioFitter;
class Image;
class Text;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI::BattlePass {

// One reward of a battle-pass row on its plate: the icon of its kind and its amount.
class RewardBase : public Anim::Panel {
public:
    using Sprite = std::shared_ptr<const Engine::Sprite>;

    // What the scene object sets.
    struct Parts {
        Sprite coinSprite;
        Sprite lightSprite;
        Sprite hammerSprite;
        Sprite zipperSprite;
        Engine::UI::Image* uiBackgroundImage = nullptr;
        Engine::UI::Image* uiIconImage = nullptr;
        Engine::UI::AspectRatioFitter* uiIconAspectRatioFitter = nullptr;
        Engine::UI::Text* uiCountText = nullptr;
    };

    // The icon of the reward's kind (none for another), its aspect on the fitter, and the amount.
    void setContent(const Types::BattlePass::Reward& reward);
    virtual void setState(Enums::BattlePass::RewardState state) { (void)state; }

    const Parts& getRewardParts() const { return parts_; }

protected:
    RewardBase(Parts parts, Settings settings) : Panel(std::move(settings)), parts_(std::move(parts)) {}

    Parts parts_;
};

} // namespace Korvalin::Lumetria::Game::UI::BattlePass

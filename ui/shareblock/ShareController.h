#pragma once

#include "ui/anim/EmergenceAndDisappearance.h"

namespace Engine::UI {
class RectTransform;
class Text;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI::ShareBlock {

class CheckBoxBlock;

// A "share" toggle with a reward mark, bound to the player model's share choice; it saves
// and sends nothing.
class ShareController final : public Anim::EmergenceAndDisappearance {
public:
    struct Parts {
        CheckBoxBlock* uiCheckBoxBlock = nullptr;
        Engine::UI::Text* uiText = nullptr;
        Engine::UI::RectTransform* uiRectTransformReward = nullptr;
    };

    ShareController(Parts parts, Effect effect, Settings settings)
        : EmergenceAndDisappearance(std::move(effect), std::move(settings)), parts_(parts) {}

    void init() override;
    void setIsChecked(bool isChecked);
    bool getIsChecked() const { return isChecked_; }
    void clickCheckBoxBlock() { setIsChecked(!isChecked_); }

private:
    void updateText();

    Parts parts_;
    bool isChecked_ = true;
    bool isLanguageEventAdded_ = false;
};

} // namespace Korvalin::Lumetria::Game::UI::ShareBlock

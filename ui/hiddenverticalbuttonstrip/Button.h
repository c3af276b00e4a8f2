#pragma once

#include "ui/anim/Button.h"

namespace Korvalin::Lumetria::Game::UI::HiddenVerticalButtonStrip {

// A button of a fold-out strip; by default a click on it folds the strip up again.
class Button : public Anim::Button {
public:
    explicit Button(bool isNeedToCloseStrip = true, Settings settings = {})
        : Anim::Button(std::move(settings)), isNeedToCloseStrip_(isNeedToCloseStrip) {}

    bool getIsNeedToCloseStrip() const { return isNeedToCloseStrip_; }

private:
    bool isNeedToCloseStrip_;
};

} // namespace Korvalin::Lumetria::Game::UI::HiddenVerticalButtonStrip

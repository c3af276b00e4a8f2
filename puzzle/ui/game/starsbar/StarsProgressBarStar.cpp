/*
 * Shows one of two objects, lit or empty, by a flag that setState changes and onStart applies once
 * before any change.
 */
#include "puzzle/ui/game/starsbar/StarsProgressBarStar.h"

#include "engine/core/Object.h"

namespace Korvalin::Lumetria::Game::UI::Game {

void StarsProgressBarStar::onStart() {
    EmergenceAndDisappearance::onStart();
    apply();
}

void StarsProgressBarStar::setState(bool isOn) {
    isOn_ = isOn;
    apply();
}

void StarsProgressBarStar::apply() {
    if (uiOn_) uiOn_->setActive(isOn_);
    if (uiOff_) uiOff_->setActive(!isOn_);
}

} // namespace Korvalin::Lumetria::Game::UI::Game

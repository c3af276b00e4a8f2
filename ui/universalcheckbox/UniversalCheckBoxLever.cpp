/*
 * Forwards a press to the check box as soon as the pointer goes down; before a check box is
 * linked, presses do nothing.
 */
#include "ui/universalcheckbox/UniversalCheckBoxLever.h"

#include "ui/universalcheckbox/UniversalCheckBox.h"

namespace Korvalin::Lumetria::Game::UI::UniversalCheckBox {

void UniversalCheckBoxLever::onPointerDown(const Engine::UI::PointerEvent& event) {
    (void)event;
    if (uiCheckBox_) uiCheckBox_->onSwitchPressed();
}

} // namespace Korvalin::Lumetria::Game::UI::UniversalCheckBox

/*
 * Passes values and clicks between the mark and the share controller; without a mark or a
 * controller, the call in question does nothing.
 */
#include "ui/shareblock/CheckBoxBlock.h"

#include "engine/core/Object.h"
#include "ui/shareblock/ShareController.h"

namespace Korvalin::Lumetria::Game::UI::ShareBlock {

void CheckBoxBlock::setIsChecked(bool isChecked) {
    if (parts_.checkMark) parts_.checkMark->setActive(isChecked);
}

void CheckBoxBlock::onPointerClick(const Engine::UI::PointerEvent&) {
    if (parts_.uiShareController) parts_.uiShareController->clickCheckBoxBlock();
}

} // namespace Korvalin::Lumetria::Game::UI::ShareBlock

/*
 * Applies the look for the given state, then lets the button take taps only while inactive and
 * tints the image of that state; without a button only the look changes.
 */
#include "menu/ui/rating/PeriodButton.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Korvalin::Lumetria::Game::UI::MainMenu::Rating {

void PeriodButton::show(bool isActive) {
    showLook(isActive);
    Engine::UI::Image* target = isActive ? parts_.uiImageActive : parts_.uiImageInactive;
    if (!parts_.uiButton) return;
    parts_.uiButton->setInteractable(!isActive);
    if (target) parts_.uiButton->setTargetGraphic(target->getObject()->getComponent<Engine::UI::Image>());
}

} // namespace Korvalin::Lumetria::Game::UI::MainMenu::Rating

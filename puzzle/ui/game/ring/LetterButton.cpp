/*
 * Shows, hides and locks a button through its object and its Button; where either is missing, the
 * call does nothing.
 */
#include "puzzle/ui/game/ring/LetterButton.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace Korvalin::Lumetria::Game::UI::Game {

void LetterButton::show() {
    if (object()) object()->setActive(true);
}

void LetterButton::hide() {
    if (object()) object()->setActive(false);
}

bool LetterButton::getIsShown() const { return object() && object()->isActiveSelf(); }

// Locking leaves the button visible, and show() does not unlock it.
void LetterButton::lockInput() {
    if (uiButton_) uiButton_->setInteractable(false);
}

void LetterButton::unlockInput() {
    if (uiButton_) uiButton_->setInteractable(true);
}

} // namespace Korvalin::Lumetria::Game::UI::Game

/*
 * A pointer click reaches the listeners only after the interactable check, while click() called
 * from code emits without it.
 */
#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

bool Button::isInteractable() const {
    return isInteractable_ && isActiveAndEnabled() && CanvasGroup::isInteractableAt(object());
}

void Button::click() { clickEvent_.emit(); }

void Button::onPointerClick(const PointerEvent&) {
    if (isInteractable()) click();
}

} // namespace Engine::UI

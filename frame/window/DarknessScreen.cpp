/*
 * Whether the layer is shown is held only in its object's active flag, and clicks are passed to
 * one replaceable handler.
 */
#include "frame/window/DarknessScreen.h"

#include "engine/core/Object.h"

namespace Korvalin::Lumetria::Game::Managers::Window {

bool DarknessScreen::checkShowPossibility() const { return object() && !object()->isActiveSelf(); }

// Not the negation of checkShowPossibility(): without an object both return false.
bool DarknessScreen::checkHidePossibility() const { return object() && object()->isActiveSelf(); }

void DarknessScreen::show() {
    if (object()) object()->setActive(true);
}

void DarknessScreen::hide() {
    if (object()) object()->setActive(false);
}

void DarknessScreen::onPointerClick(const Engine::UI::PointerEvent& event) {
    (void)event;
    // Calling an empty std::function would throw std::bad_function_call.
    if (!clickedEvent_) return;
    // A copy: the click may close the window and reset the handler.
    ClickedEvent running = clickedEvent_;
    running();
}

} // namespace Korvalin::Lumetria::Game::Managers::Window

/*
 * Switches a layer's object on and off and passes clicks to the one handler given to show. hide
 * drops that handler, so later clicks do nothing.
 */
#include "ui/DarknessScreen.h"

#include "engine/core/Object.h"

namespace Korvalin::Lumetria::Game::UI {

void DarknessScreen::show(ClickedEvent clickedEvent) {
    // Stored before the object goes active, so the layer never appears with the previous handler.
    clickedEvent_ = std::move(clickedEvent);
    if (auto owner = getObject(); owner && owner->checkAlive("DarknessScreen::show")) owner->setActive(true);
}

void DarknessScreen::hide() {
    clickedEvent_ = nullptr;
    if (auto owner = getObject(); owner && owner->checkAlive("DarknessScreen::hide")) owner->setActive(false);
}

bool DarknessScreen::checkShowPossibility() const { return object() && !object()->isActiveSelf(); }

bool DarknessScreen::checkHidePossibility() const { return object() && object()->isActiveSelf(); }

void DarknessScreen::onPointerClick(const Engine::UI::PointerEvent&) {
    if (!clickedEvent_) return;
    // The handler may hide the layer, which forgets it while it runs.
    ClickedEvent running = clickedEvent_;
    running();
}

} // namespace Korvalin::Lumetria::Game::UI

/*
 * Passes a tap to the handler through a copy, so the handler may replace clickEvent_ meanwhile.
 */
#include "menu/ui/mainmenu/PromoIcon.h"

namespace Korvalin::Lumetria::Game::UI::MainMenu {

void PromoIcon::onPointerClick(const Engine::UI::PointerEvent& event) {
    (void)event;
    if (!clickEvent_) return;
    ClickEvent running = clickEvent_;
    running();
}

} // namespace Korvalin::Lumetria::Game::UI::MainMenu

/*
 * Brings taps on the button itself and taps on its icon together in click(), which reports to the
 * one handler.
 */
#include "menu/ui/mainmenu/PromoButton.h"

#include "engine/core/WeakCallback.h"
#include "menu/ui/mainmenu/PromoIcon.h"

namespace Korvalin::Lumetria::Game::UI::MainMenu {

void PromoButton::init() {
    EmergenceAndDisappearance::init();
    if (uiIcon_) uiIcon_->setClickEvent(Engine::weakCallback(*this, [this] { click(); }));
}

void PromoButton::click() {
    if (!clickEvent_) return;
    // Runs a copy, so the handler may replace clickEvent_ while running.
    ClickEvent running = clickEvent_;
    running(*this);
}

void PromoButton::onPointerClick(const Engine::UI::PointerEvent& event) {
    (void)event;
    click();
}

} // namespace Korvalin::Lumetria::Game::UI::MainMenu

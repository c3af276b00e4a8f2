#include "ui/hiddenverticalbuttonstrip/MainButton.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace Korvalin::Lumetria::Game::UI::HiddenVerticalButtonStrip {

void MainButton::onStart() {
    Anim::Button::onStart();
    if (!uiButton_ && object()) uiButton_ = object()->getComponent<Engine::UI::Button>().get();
    // The engine button lives on this object, so the listener goes with it.
    if (uiButton_) {
        uiButton_->addClickListener([this] {
            if (!clickEvent_) return;
            ClickEvent running = clickEvent_;
            running();
        });
    }
}

} // namespace Korvalin::Lumetria::Game::UI::HiddenVerticalButtonStrip

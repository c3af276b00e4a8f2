/*
 * Passes taps from the inner button through the class's own signal to one replaceable handler, and
 * writes progress as text.
 */
#include "menu/ui/mainmenu/ButtonBackground.h"

#include "data/utils/ScreenUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

namespace Korvalin::Lumetria::Game::UI::MainMenu {

void ButtonBackground::init() {
    EmergenceAndDisappearance::init();
    // The token guards against a second subscription, which would emit twice for one tap when init
    // runs again.
    if (parts_.uiButton && !buttonToken_) {
        buttonToken_ = parts_.uiButton->getClickEvent().subscribe(*this, [this] { clickEvent_.emit(); });
    }
    if (parts_.uiText) parts_.uiText->setFontSizeMax(static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().y));
}

void ButtonBackground::setValues(int currentValue, int requiredValue) {
    if (parts_.uiText) parts_.uiText->setText(std::to_string(currentValue) + "/" + std::to_string(requiredValue));
}

void ButtonBackground::setClickEvent(const Engine::Component& owner, ClickEvent handler) {
    // The old handler goes before its token is overwritten, so one tap runs one handler.
    if (clickToken_) clickEvent_.unsubscribe(*clickToken_);
    clickToken_ = clickEvent_.subscribe(owner, std::move(handler));
}

} // namespace Korvalin::Lumetria::Game::UI::MainMenu

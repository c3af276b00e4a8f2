/*
 * Relays taps to a single handler and writes a countdown, whose formatter is static so that other
 * buttons can share it.
 */
#include "menu/ui/mainmenu/ButtonDailyWord.h"

#include "data/utils/ScreenUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <cstdio>

namespace Korvalin::Lumetria::Game::UI::MainMenu {

std::string ButtonDailyWord::formatTime(int seconds) {
    char text[48];
    // Two digits are a minimum, and hours do not roll over into days: 90061 seconds gives
    // "25:01:01", and 360000 gives "100:00:00".
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    return text;
}

void ButtonDailyWord::init() {
    EmergenceAndDisappearance::init();
    if (parts_.uiButton && !buttonToken_) {
        // Subscribed once and tied to the signal, not to a handler, so setClickEvent can swap
        // handlers without touching the button.
        buttonToken_ = parts_.uiButton->getClickEvent().subscribe(*this, [this] { clickEvent_.emit(); });
    }
    if (parts_.uiText) parts_.uiText->setFontSizeMax(static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().y));
}

void ButtonDailyWord::setClickEvent(const Engine::Component& owner, ClickEvent handler) {
    if (clickToken_) clickEvent_.unsubscribe(*clickToken_);
    clickToken_ = clickEvent_.subscribe(owner, std::move(handler));
}

void ButtonDailyWord::setTime(int seconds) {
    if (parts_.uiText) parts_.uiText->setText(formatTime(seconds));
}

} // namespace Korvalin::Lumetria::Game::UI::MainMenu

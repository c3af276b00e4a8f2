/*
 * Passes the button's taps to one replaceable handler and switches the chosen and unchosen images.
 * Each part may be null, and the method that uses it then skips it.
 */
#include "ui/TabButton.h"

#include "data/Constants.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Korvalin::Lumetria::Game::UI {

void TabButton::init(float textMaxHeight) {
    listenToButton();
    // Turns a line height into a font size: with a factor of 0.72, a height of 36 gives 50.
    setMaxFontSize(textMaxHeight / Constants::fontSizeFactor);
}

void TabButton::setText(const std::string& text) {
    if (parts_.uiText) parts_.uiText->setText(text);
}

void TabButton::setMaxFontSize(float size) {
    if (parts_.uiText) parts_.uiText->setFontSizeMax(size);
}

void TabButton::matchCaptionSizes(TabButton& left, TabButton& right) {
    Engine::UI::Text* a = left.parts_.uiText;
    Engine::UI::Text* b = right.parts_.uiText;
    // Both captions must exist and size themselves; otherwise neither is changed.
    if (!a || !b || !a->getIsAutoSizing() || !b->getIsAutoSizing()) return;
    // Each settles at the largest size it fits; the smaller of the two fits both.
    const float size = std::min(a->getFontSize(), b->getFontSize());
    a->setFontSizeMax(size);
    b->setFontSizeMax(size);
}

void TabButton::listenToButton() {
    // A held token means the tab is already subscribed, so a tap cannot run onClicked() twice.
    if (!parts_.uiButton || buttonToken_) return;
    buttonToken_ = parts_.uiButton->getClickEvent().subscribe(*this, [this] { onClicked(); });
}

void TabButton::onClicked() {
    if (!clickEvent_) return;
    // A handler that replaces itself finishes as it began.
    ClickEvent running = clickEvent_;
    running();
}

// The state is recorded even when neither image exists.
void TabButton::showLook(bool isActive) {
    isActive_ = isActive;
    if (parts_.uiImageActive) parts_.uiImageActive->getObject()->setActive(isActive);
    if (parts_.uiImageInactive) parts_.uiImageInactive->getObject()->setActive(!isActive);
}

} // namespace Korvalin::Lumetria::Game::UI

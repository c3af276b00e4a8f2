/*
 * Wires the tap, caption and two pictures of a scale button; init may run again, since
 * buttonToken_ keeps the tap subscribed once while the font limit is set anew.
 */
#include "menu/ui/rating/ScaleButton.h"

#include "data/Constants.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Korvalin::Lumetria::Game::UI::MainMenu::Rating {

void ScaleButton::init(float textMaxHeight) {
    if (parts_.uiButton && !buttonToken_) {
        buttonToken_ = parts_.uiButton->getClickEvent().subscribe(*this, [this] {
            if (!clickedEvent_) return;
            // A copy is run, so a handler that replaces clickedEvent_ does not destroy the
            // function it is still inside.
            ClickedEvent running = clickedEvent_;
            running();
        });
    }
    if (parts_.uiText) parts_.uiText->setFontSizeMax(textMaxHeight / Constants::fontSizeFactor);
}

void ScaleButton::setText(const std::string& text) {
    if (parts_.uiText) parts_.uiText->setText(text);
}

void ScaleButton::setActive(bool isActive) {
    isActive_ = isActive;
    if (parts_.uiImageActive) parts_.uiImageActive->getObject()->setActive(isActive);
    if (parts_.uiImageInactive) parts_.uiImageInactive->getObject()->setActive(!isActive);
}

} // namespace Korvalin::Lumetria::Game::UI::MainMenu::Rating

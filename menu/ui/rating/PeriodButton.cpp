#include "menu/ui/rating/PeriodButton.h"

#include "data/Constants.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>

namespace Korvalin::Lumetria::Game::UI::MainMenu::Rating {

void PeriodButton::init(float textMaxHeight) {
    if (parts_.uiButton && !buttonToken_) {
        buttonToken_ = parts_.uiButton->getClickEvent().subscribe(*this, [this] {
            if (!clickEvent_) return;
            ClickEvent running = clickEvent_;
            running();
        });
    }
    if (parts_.uiText) parts_.uiText->setFontSizeMax(textMaxHeight / Constants::fontSizeFactor);
}

void PeriodButton::setText(const std::string& text) {
    if (parts_.uiText) parts_.uiText->setText(text);
}

void PeriodButton::active() { show(true); }

void PeriodButton::inactive() { show(false); }

void PeriodButton::show(bool isActive) {
    isActive_ = isActive;
    Engine::UI::Image* target = isActive ? parts_.uiImageActive : parts_.uiImageInactive;
    if (parts_.uiButton) {
        parts_.uiButton->setInteractable(!isActive);
        if (target) parts_.uiButton->setTargetGraphic(target->getObject()->getComponent<Engine::UI::Image>());
    }
    if (parts_.uiImageActive) parts_.uiImageActive->getObject()->setActive(isActive);
    if (parts_.uiImageInactive) parts_.uiImageInactive->getObject()->setActive(!isActive);
}

} // namespace Korvalin::Lumetria::Game::UI::MainMenu::Rating

/*
 * Builds the hint panel in code and resizes it to each text it is shown with. The template lays
 * out the plate, the text and the close button and starts the window hidden. Showing it with a
 * text sets the words, measures them and then plays the show; a click on the button leads to the
 * hide. The template and fitToText use the same two shares of the font size, so the margins stay
 * as first laid out.
 */
#include "puzzle/ui/tutorial/HintWindow.h"

#include "engine/ui/Button.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/Style.h"
#include "ui/anim/ElementClips.h"

#include <algorithm>

namespace Korvalin::Lumetria::Game::UI::Tutorial {

Engine::Template HintWindow::stockTemplate(float width, float fontSize) {
    return [width, fontSize](const std::shared_ptr<Engine::Object>& root) {
        auto& rect = *root->addComponent<Engine::UI::RectTransform>();
        const float margin = fontSize * marginShare;
        const float side = fontSize * closeSideShare;
        // With a font size of 40 the margin is 24 and the button's side 64, so the panel starts 64
        // + 48 = 112 high.
        rect.setSizeDelta({width, side + 2.0f * margin});
        auto plate = root->addComponent<Engine::UI::Image>();
        plate->setColor(Style::panel);
        plate->setSprite(Engine::ResourceDatabase::loadSprite(Style::plateSprite));
        plate->setBorder({Style::plateSlice, Style::plateSlice, Style::plateSlice, Style::plateSlice});
        Anim::ElementClips::addAnimator(root);

        auto textObject = Engine::UI::RectTransform::createObject("Text", root);
        auto& textRect = *Engine::UI::RectTransform::of(textObject);
        // Anchors and pivot at mid-height keep the text centred when fitToText changes the panel's
        // height; the button is placed likewise.
        textRect.setAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
        textRect.setPivot({0.0f, 0.5f});
        textRect.setAnchoredPosition({margin, 0.0f});
        // The three margins are left of the text, between text and button, and right of the
        // button. A panel 600 wide at font size 40 leaves 600 - 72 - 64 = 464.
        textRect.setSizeDelta({width - 3.0f * margin - side, side});
        auto text = textObject->addComponent<Engine::UI::Text>();
        text->setRaycastTarget(false);
        text->setColor(Engine::Color::white());
        text->setFontSize(fontSize);
        text->setIsWordWrapping(true);
        text->setHorizontalAlignment(Engine::TextLayout::HorizontalAlignment::center);
        text->setVerticalAlignment(Engine::TextLayout::VerticalAlignment::middle);

        auto closeObject = Engine::UI::RectTransform::createObject("Close", root);
        auto& closeRect = *Engine::UI::RectTransform::of(closeObject);
        closeRect.setAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
        closeRect.setPivot({1.0f, 0.5f});
        closeRect.setAnchoredPosition({-margin, 0.0f});
        closeRect.setSizeDelta({side, side});
        auto closeImage = closeObject->addComponent<Engine::UI::Image>();
        closeImage->setSprite(Engine::ResourceDatabase::loadSprite("Sprites/UI/ButtonClose"));
        auto close = closeObject->addComponent<Engine::UI::Button>();
        close->setTargetGraphic(closeImage);

        Settings settings;
        settings.animations = Anim::ElementClips::animations();
        settings.animVisibilityState = Enums::UI::Anim::VisibilityState::hidden;
        auto window = root->addComponent<HintWindow>(text.get(), std::move(settings));
        // The handler holds a plain pointer, so it does not keep the window alive.
        close->getClickEvent().subscribe(*window, [raw = window.get()] { raw->onCloseClicked(); });
    };
}

HintWindow::HintWindow(Engine::UI::Text* uiTextDescription, Settings settings)
    : Window(std::move(settings)), uiTextDescription_(uiTextDescription) {}

void HintWindow::onCreate() {
    Window::onCreate();
    initializationAnimationSystem(true);
}

void HintWindow::showAnim(const std::string& descriptionText, bool isSkipAnimationEvent) {
    if (!checkAlive("showAnim")) return;
    if (uiTextDescription_) uiTextDescription_->setText(descriptionText);
    // Measured after the new text is set, or the panel would take the height of the previous one.
    fitToText();
    Base::showAnim(isSkipAnimationEvent);
}

void HintWindow::fitToText() {
    auto* rect = Engine::UI::RectTransform::of(object());
    auto* textRect = uiTextDescription_ ? Engine::UI::RectTransform::of(uiTextDescription_->object()) : nullptr;
    if (!rect || !textRect) return;
    const float fontSize = uiTextDescription_->getFontSize();
    const float margin = fontSize * marginShare;
    // Never lower than the close button: at font size 40 a text needing 48 still gets 64, while
    // one needing 96 makes the panel 96 + 48 = 144 high.
    const float height = std::max(fontSize * closeSideShare, uiTextDescription_->getPreferredValues(textRect->getSize().x).y);
    textRect->setSize({textRect->getSize().x, height});
    rect->setSize({rect->getSize().x, height + 2.0f * margin});
}

void HintWindow::onCloseClicked() {
    // A click that comes while the hide cannot play is dropped, not kept for later.
    if (checkHideAnimPossibility()) hideAnim(false);
}

} // namespace Korvalin::Lumetria::Game::UI::Tutorial

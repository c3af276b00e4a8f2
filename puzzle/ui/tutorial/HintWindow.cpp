#include "puzzle/ui/tutorial/HintWindow.h"

#include "data/Constants.h"
#include "engine/ui/Button.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/anim/ElementClips.h"

namespace Korvalin::Lumetria::Game::UI::Tutorial {

Engine::Template HintWindow::stockTemplate(Engine::Vector2 size) {
    return [size](const std::shared_ptr<Engine::Object>& root) {
        auto& rect = *root->addComponent<Engine::UI::RectTransform>();
        rect.setSizeDelta(size);
        root->addComponent<Engine::UI::Image>()->setColor({0.2f, 0.22f, 0.32f});
        Anim::ElementClips::addAnimator(root);

        auto textObject = Engine::UI::RectTransform::createObject("Text", root);
        auto& textRect = *Engine::UI::RectTransform::of(textObject);
        textRect.setAnchors({0.05f, 0.1f}, {0.85f, 0.9f});
        textRect.setSizeDelta({0.0f, 0.0f});
        auto text = textObject->addComponent<Engine::UI::Text>();
        text->setRaycastTarget(false);
        text->setColor(Engine::Color::white());
        text->setFontSize(size.y * fontSizeShare / Constants::fontSizeFactor);
        text->setHorizontalAlignment(Engine::TextLayout::HorizontalAlignment::center);
        text->setVerticalAlignment(Engine::TextLayout::VerticalAlignment::middle);

        const float side = size.y * 0.4f;
        auto closeObject = Engine::UI::RectTransform::createObject("Close", root);
        auto& closeRect = *Engine::UI::RectTransform::of(closeObject);
        closeRect.setAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
        closeRect.setPivot({1.0f, 1.0f});
        closeRect.setSizeDelta({side, side});
        auto closeImage = closeObject->addComponent<Engine::UI::Image>();
        closeImage->setSprite(Engine::ResourceDatabase::loadSprite("Sprites/UI/ButtonClose"));
        auto close = closeObject->addComponent<Engine::UI::Button>();
        close->setTargetGraphic(closeImage);

        Settings settings;
        settings.animations = Anim::ElementClips::animations();
        settings.animVisibilityState = Enums::UI::Anim::VisibilityState::hidden;
        auto window = root->addComponent<HintWindow>(text.get(), std::move(settings));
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
    Base::showAnim(isSkipAnimationEvent);
}

void HintWindow::onCloseClicked() {
    if (checkHideAnimPossibility()) hideAnim(false);
}

} // namespace Korvalin::Lumetria::Game::UI::Tutorial

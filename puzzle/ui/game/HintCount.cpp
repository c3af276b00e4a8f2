/*
 * Builds and drives the number badge of a button. The template makes a coloured square with a text
 * box inside it and hands raw pointers to both to the component, which then writes the number,
 * fits its font and swaps the background sprite. Each method tests its pointer first, so a badge
 * with empty parts just skips the work.
 */
#include "puzzle/ui/game/HintCount.h"

#include "data/Constants.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace Korvalin::Lumetria::Game::UI::Game {

Engine::Template HintCount::stockTemplate(float buttonSide) {
    return [buttonSide](const std::shared_ptr<Engine::Object>& root) {
        auto& rect = *root->addComponent<Engine::UI::RectTransform>();
        // Both anchors sit on the parent's top right corner, so the size delta is the whole size:
        // a button side of 200 gives a 70 by 70 badge.
        rect.setAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
        rect.setSizeDelta({buttonSide * 0.35f, buttonSide * 0.35f});
        auto background = root->addComponent<Engine::UI::Image>();
        background->setColor({0.8627f, 0.2352f, 0.2352f});
        background->setRaycastTarget(false);
        auto textObject = Engine::UI::RectTransform::createObject("Text", root);
        auto& textRect = *Engine::UI::RectTransform::of(textObject);
        // Anchors at 15% and 85% with no extra size leave the text the middle 70% of the badge, 49
        // of 70.
        textRect.setAnchors({0.15f, 0.15f}, {0.85f, 0.85f});
        textRect.setSizeDelta({0.0f, 0.0f});
        auto text = textObject->addComponent<Engine::UI::Text>();
        text->setRaycastTarget(false);
        text->setColor(Engine::Color::white());
        text->setHorizontalAlignment(Engine::TextLayout::HorizontalAlignment::center);
        text->setVerticalAlignment(Engine::TextLayout::VerticalAlignment::middle);
        Parts parts;
        parts.uiImageBackground = background.get();
        parts.uiText = text.get();
        root->addComponent<HintCount>(std::move(parts));
    };
}

void HintCount::layOut() {
    if (!parts_.uiText) return;
    if (auto* rect = Engine::UI::RectTransform::of(parts_.uiText->object())) {
        // Reads the current box height, so call this once the box has its final size.
        const float size = rect->getSize().y / Constants::fontSizeFactor;
        parts_.uiText->setFontSizeMax(size);
        parts_.uiText->setFontSize(size);
    }
}

void HintCount::setCount(int count) {
    if (parts_.uiText) parts_.uiText->setText(std::to_string(count));
}

void HintCount::enable() {
    // The flag starts true, so the first enable() sets no sprite; only a change of state does.
    if (isEnabled_) return;
    isEnabled_ = true;
    if (parts_.uiImageBackground) parts_.uiImageBackground->setSprite(parts_.spriteEnabledBackground);
}

void HintCount::disable() {
    if (!isEnabled_) return;
    isEnabled_ = false;
    if (parts_.uiImageBackground) parts_.uiImageBackground->setSprite(parts_.spriteDisabledBackground);
}

} // namespace Korvalin::Lumetria::Game::UI::Game

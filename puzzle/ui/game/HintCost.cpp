/*
 * Builds a price tag as nested rectangles, a background with a text inside, and keeps its number
 * and look up to date. layOut reads the tag's actual size to fit the text, so it belongs after the
 * rectangles have been sized; both hint buttons call it from onStart, ahead of their first
 * setCost. enable and disable affect only the background sprite.
 */
#include "puzzle/ui/game/HintCost.h"

#include "data/Constants.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace Korvalin::Lumetria::Game::UI::Game {

Engine::Template HintCost::stockTemplate(float buttonSide) {
    return [buttonSide](const std::shared_ptr<Engine::Object>& root) {
        auto& rect = *root->addComponent<Engine::UI::RectTransform>();
        rect.setAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
        // Both anchors share the bottom middle of the button, so this is the tag's full size: 80
        // by 30 for a side of 100.
        rect.setSizeDelta({buttonSide * 0.8f, buttonSide * 0.3f});
        auto tag = Engine::UI::RectTransform::createObject("PriceTag", root);
        auto& tagRect = *Engine::UI::RectTransform::of(tag);
        // The tag fills the root and the text fills the tag, so resizing the root is enough to
        // resize all three.
        tagRect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        tagRect.setSizeDelta({0.0f, 0.0f});
        auto background = tag->addComponent<Engine::UI::Image>();
        background->setColor({0.9803f, 0.7843f, 0.1960f});
        background->setRaycastTarget(false);
        auto textObject = Engine::UI::RectTransform::createObject("Text", tag);
        auto& textRect = *Engine::UI::RectTransform::of(textObject);
        textRect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        textRect.setSizeDelta({0.0f, 0.0f});
        auto text = textObject->addComponent<Engine::UI::Text>();
        text->setRaycastTarget(false);
        text->setColor(Engine::Color::white());
        text->setHorizontalAlignment(Engine::TextLayout::HorizontalAlignment::center);
        text->setVerticalAlignment(Engine::TextLayout::VerticalAlignment::middle);
        Parts parts;
        parts.uiRectTransformPriceTagWithoutShadow = &tagRect;
        parts.uiImageBackground = background.get();
        parts.uiText = text.get();
        root->addComponent<HintCost>(std::move(parts));
    };
}

void HintCost::layOut() {
    // Without a tag there is no size to measure, and without a text nothing to fit.
    if (!parts_.uiRectTransformPriceTagWithoutShadow || !parts_.uiText) return;
    const Engine::Vector2 size = parts_.uiRectTransformPriceTagWithoutShadow->getSize();
    // The maximum and the size get the same value, in proportion to the tag's height: a tag twice
    // as high gets a font twice as large.
    parts_.uiText->setFontSizeMax(size.y * fontHeightFactor / Constants::fontSizeFactor);
    parts_.uiText->setFontSize(size.y * fontHeightFactor / Constants::fontSizeFactor);
    if (auto* rect = Engine::UI::RectTransform::of(parts_.uiText->object())) {
        Engine::Vector2 pos = rect->getAnchoredPosition();
        // The shift is a percentage of the tag's width; 5 percent of 80 would be 4. It is set, not
        // added, so calling layOut again does not make the text drift.
        rect->setAnchoredPosition({size.x * textXPercent / 100.0f, pos.y});
    }
}

void HintCost::setCost(int cost) {
    if (parts_.uiText) parts_.uiText->setText(std::to_string(cost));
}

void HintCost::enable() {
    // The flag lets the sprite change only on a real switch; it flips even when there is no
    // background to repaint.
    if (isEnabled_) return;
    isEnabled_ = true;
    if (parts_.uiImageBackground) parts_.uiImageBackground->setSprite(parts_.spriteEnabledBackground);
}

void HintCost::disable() {
    if (!isEnabled_) return;
    isEnabled_ = false;
    if (parts_.uiImageBackground) parts_.uiImageBackground->setSprite(parts_.spriteDisabledBackground);
}

} // namespace Korvalin::Lumetria::Game::UI::Game

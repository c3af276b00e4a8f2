/*
 * Builds and drives a small number plate whose place, colours and text box come from a Style. The
 * template makes the plate and text and hands raw pointers to them to the component, which does
 * not own them. The number's font is sized in layOut, so that has to run once the boxes have their
 * sizes. Enabling and disabling swap the plate's sprite and leave the number alone.
 */
#include "puzzle/ui/game/hints/HintBadge.h"

#include "data/Constants.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/resources/Sprite.h"
#include "ui/Style.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace Korvalin::Lumetria::Game::UI::Game {

// On a button of side 100 this plate is 90 by 36, centred on the middle of the bottom edge. The
// text box fills the plate, so the font is held to 0.62 of its height.
const HintBadge::Style HintBadge::costStyle{.plateName = "PriceTag",
                                           .anchor = {0.5f, 0.0f},
                                           .sizeFactor = {0.9f, 0.36f},
                                           .color = UI::Style::goldDark,
                                           .sprite = UI::Style::panelSprite,
                                           .textAnchorMin = {0.0f, 0.0f},
                                           .textAnchorMax = {1.0f, 1.0f},
                                           .isSizedByPlate = true,
                                           .fontHeightFactor = 0.62f,
                                           .textXPercent = -5.0f};

const HintBadge::Style HintBadge::countStyle{.anchor = {1.0f, 1.0f},
                                            .sizeFactor = {0.35f, 0.35f},
                                            .color = UI::Style::bad,
                                            .sprite = UI::Style::letterCircleSprite,
                                            .textAnchorMin = {0.15f, 0.15f},
                                            .textAnchorMax = {0.85f, 0.85f}};

// The style is copied into the template, but its plateName and sprite are bare pointers, so those
// strings have to outlive the template.
Engine::Template HintBadge::stockTemplate(const Style& style, float buttonSide) {
    return [style, buttonSide](const std::shared_ptr<Engine::Object>& root) {
        auto& rect = *root->addComponent<Engine::UI::RectTransform>();
        rect.setAnchors(style.anchor, style.anchor);
        rect.setSizeDelta(style.sizeFactor * buttonSide);
        std::shared_ptr<Engine::Object> plate = root;
        // With a plate name the badge's own object is just a sized frame, and a child that fills
        // it carries the image. Otherwise the image goes on the badge's object itself.
        if (style.plateName) {
            plate = Engine::UI::RectTransform::createObject(style.plateName, root);
            auto& plateRect = *Engine::UI::RectTransform::of(plate);
            plateRect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
            plateRect.setSizeDelta({0.0f, 0.0f});
        }
        auto background = plate->addComponent<Engine::UI::Image>();
        background->setColor(style.color);
        if (style.sprite) background->setSprite(Engine::ResourceDatabase::loadSprite(style.sprite));
        background->setRaycastTarget(false);
        auto textObject = Engine::UI::RectTransform::createObject("Text", plate);
        auto& textRect = *Engine::UI::RectTransform::of(textObject);
        textRect.setAnchors(style.textAnchorMin, style.textAnchorMax);
        textRect.setSizeDelta({0.0f, 0.0f});
        auto text = textObject->addComponent<Engine::UI::Text>();
        text->setRaycastTarget(false);
        text->setColor(Engine::Color::white());
        text->setFontStyle(Engine::FontStyle::bold);
        text->setHorizontalAlignment(Engine::TextLayout::HorizontalAlignment::center);
        text->setVerticalAlignment(Engine::TextLayout::VerticalAlignment::middle);
        Parts parts;
        // The count style measures the text's own box, 70% of the plate: side 100 gives a plate of
        // 35 and a text box of 24.5.
        parts.uiRectTransformSize = style.isSizedByPlate ? Engine::UI::RectTransform::of(plate) : &textRect;
        parts.uiImageBackground = background.get();
        parts.spriteEnabledBackground = background->getSprite();
        parts.uiText = text.get();
        root->addComponent<HintBadge>(std::move(parts), style);
    };
}

void HintBadge::layOut() {
    if (!parts_.uiRectTransformSize || !parts_.uiText) return;
    const Engine::Vector2 size = parts_.uiRectTransformSize->getSize();
    // For the 90 by 36 price plate this is 36 * 0.62 = 22.32, divided by the font factor.
    const float fontSize = size.y * style_.fontHeightFactor / Constants::fontSizeFactor;
    parts_.uiText->setFontSizeMax(fontSize);
    parts_.uiText->setFontSize(fontSize);
    if (style_.textXPercent == 0.0f) return;
    if (auto* rect = Engine::UI::RectTransform::of(parts_.uiText->object())) {
        // The offset is set from the box's width, not added to the old one, so repeated calls do
        // not drift: -5% of a width of 90 is -4.5. The vertical position is kept.
        rect->setAnchoredPosition({size.x * style_.textXPercent / 100.0f, rect->getAnchoredPosition().y});
    }
}

void HintBadge::setNumber(int number) {
    if (parts_.uiText) parts_.uiText->setText(std::to_string(number));
}

void HintBadge::enable() { setIsEnabled(true); }

void HintBadge::disable() { setIsEnabled(false); }

void HintBadge::setIsEnabled(bool isEnabled) {
    // Only a real change swaps the sprite.
    if (isEnabled_ == isEnabled) return;
    // The flag starts as true, so enabling a new badge changes nothing.
    isEnabled_ = isEnabled;
    if (parts_.uiImageBackground) {
        // Without a sprite of its own the disabled plate keeps the enabled one.
        const bool isOwnLook = isEnabled || !parts_.spriteDisabledBackground;
        parts_.uiImageBackground->setSprite(isOwnLook ? parts_.spriteEnabledBackground : parts_.spriteDisabledBackground);
    }
}

} // namespace Korvalin::Lumetria::Game::UI::Game

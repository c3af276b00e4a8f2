/*
 * Fits an amount and its picture into one row: the font follows the area's height, the text's
 * width follows the font, and both are then placed as one centred group.
 */
#include "shop/ItemContent.h"

#include "data/Constants.h"
#include "data/utils/ScreenUtils.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Korvalin::Lumetria::Game::UI::Shop {

using Axis = Engine::UI::RectTransform::Axis;

void ItemContent::setText(const std::string& text) const {
    if (!uiTextContent) return;
    uiTextContent->setText(text);
    layOut();
}

void ItemContent::layOut() const {
    if (!uiRectTransformContent || !uiTextContent) return;
    auto* textRect = Engine::UI::RectTransform::of(uiTextContent->object());
    if (!textRect) return;
    // Brings the layout up to date first, as all that follows depends on the size read next.
    uiRectTransformContent->forceRebuildLayoutImmediate();
    const Engine::Vector2 area = uiRectTransformContent->getSize();
    uiTextContent->setFontSize(area.y / Constants::fontSizeFactor);
    const float textWidth = uiTextContent->getPreferredWidth();
    textRect->setSizeWithCurrentAnchors(Axis::horizontal, textWidth);
    auto* imageRect = uiImageContent ? Engine::UI::RectTransform::of(uiImageContent->object()) : nullptr;
    float imageWidth = 0.0f;
    if (imageRect) {
        imageWidth = area.y;
        imageRect->setSizeWithCurrentAnchors(Axis::horizontal, imageWidth);
    }
    const float gap = imageRect ? gapShare * static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().x) : 0.0f;
    // An area 400 wide with text 100, gap 15 and picture 60 counts 100 + 15 + 35.7, so the text
    // starts at about 124.6 and the picture at 239.6.
    const float textX = area.x * 0.5f - (textWidth + gap + imageWidthShare * imageWidth) * 0.5f;
    textRect->setAnchoredPosition({textX, 0.0f});
    if (imageRect) imageRect->setAnchoredPosition({textX + textWidth + gap, 0.0f});
}

} // namespace Korvalin::Lumetria::Game::UI::Shop

/*
 * Sizes a plate from its text's preferred width plus the horizontal insets.
 */
#include "ui/TextPlate.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Korvalin::Lumetria::Game::UI {

float TextPlate::widthFor(const Engine::UI::Text& text) {
    const auto* rect = text.rectTransform();
    // The right offset is negative for an inset: 20 on each side gives 20 - (-20) = 40.
    const float insets = rect->getOffsetMin().x - rect->getOffsetMax().x;
    // Infinite width allows one unbroken line; rounding up avoids a fractional shortfall.
    return std::ceil(text.getPreferredValues(std::numeric_limits<float>::infinity(), rect->getSize().y).x + insets);
}

void TextPlate::fit(Engine::UI::Text& text, float minWidth) {
    auto* plate = Engine::UI::RectTransform::of(text.getObject()->parent());
    if (!plate) return;
    plate->setSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::horizontal, std::max(minWidth, widthFor(text)));
}

} // namespace Korvalin::Lumetria::Game::UI

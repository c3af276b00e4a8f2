/*
 * Fits a font to its rectangle's height on request.
 */
#include "ui/autocalc/AutoCalcChildText.h"

#include "data/Constants.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Korvalin::Lumetria::Game::UI::AutoCalc {

void AutoCalcChildText::calc() {
    if (!uiText) return;
    auto* rect = uiText->rectTransform();
    if (!rect) return;
    // Brings the layout up to date first, since the next line reads the resulting height.
    rect->forceRebuildLayoutImmediate();
    uiText->setFontSize(rect->getSize().y * heightFillPercent / Constants::fontSizeFactor);
}

} // namespace Korvalin::Lumetria::Game::UI::AutoCalc

/*
 * Measures the rectangle after a forced layout pass, compares its share of the screen height with
 * the limit and, if needed, scales both sides by one factor.
 */
#include "ui/AutoCalcMaxPercentHeightOnScreen.h"

#include "data/Constants.h"
#include "data/extensions/RectTransformExtensions.h"
#include "data/utils/ScreenUtils.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Korvalin::Lumetria::Game::UI {

void AutoCalcMaxPercentHeightOnScreen::calc() {
    if (!settings_.uiRectTransform) return;
    auto screenHeight = static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().y);
    auto& rect = *settings_.uiRectTransform;
    Extensions::RectTransformExtensions::forceRebuildLayoutImmediate(rect);
    Engine::Vector2 size = Extensions::RectTransformExtensions::getSize(rect);
    float share = size.y * settings_.heightFillPercent / screenHeight;
    if (!settings_.isAlwaysCalc && share <= settings_.maxHeightPercent) return;
    // An empty rectangle has no proportions to keep.
    if (!(share > 0.0f)) return;
    // For a height of 500 on a 1000 high screen with limit 0.25 and fill 1, share is 0.5 and k is
    // 0.5, giving a height of 250.
    float k = settings_.heightFillPercent * settings_.maxHeightPercent / share;
    Extensions::RectTransformExtensions::setSize(rect, {size.x * k, size.y * k});
    if (settings_.uiText) settings_.uiText->setFontSizeMax(size.y * k / Constants::fontSizeFactor);
}

} // namespace Korvalin::Lumetria::Game::UI

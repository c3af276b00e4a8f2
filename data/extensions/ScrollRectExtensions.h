#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Korvalin::Lumetria::Game::Extensions {

// Scrolling helpers for the toolkit's scroll views.
class ScrollRectExtensions {
public:
    // Scrolls so that the item's centre comes to the centre of the view's "Viewport" child,
    // clamped to [0, 1] unless the view moves unrestricted. An axis whose content is exactly as
    // large as the view has nothing to scroll and keeps its position.
    static void rectTransformToCenter(Engine::UI::ScrollRect& uiScrollRect, const Engine::UI::RectTransform& uiRectTransform);
};

} // namespace Korvalin::Lumetria::Game::Extensions

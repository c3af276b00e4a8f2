/*
 * Scrolls a view so that a chosen item lands in the middle of its viewport. Both centres are taken
 * to world space and then into the view's own space, where their distance can be turned into a
 * change of the normalized scroll position.
 */
#include "data/extensions/ScrollRectExtensions.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <algorithm>

namespace Korvalin::Lumetria::Game::Extensions {
namespace {

using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::RectTransform;

// The rectangle's centre, taken through its parent into world space.
Vector3 worldCentre(const RectTransform& rect) {
    Vector3 local = rect.getLocalPosition();
    Vector2 size = rect.getSize();
    Vector2 pivot = rect.getPivot();
    // The local position marks the pivot, so the centre lies off it: with pivot x 0 and width 100
    // it is 50 further along x, with pivot 0.5 it is the same point.
    Vector3 centre{local.x + (0.5f - pivot.x) * size.x, local.y + (0.5f - pivot.y) * size.y, local.z};
    const RectTransform* parent = rect.getParentRect();
    return parent ? parent->localToWorld(centre) : centre;
}

} // namespace

void ScrollRectExtensions::rectTransformToCenter(Engine::UI::ScrollRect& uiScrollRect, const RectTransform& uiRectTransform) {
    RectTransform* view = uiScrollRect.rectTransform();
    RectTransform* content = uiScrollRect.getContent();
    auto viewportObject = view->object()->findChild("Viewport");
    RectTransform* viewport = RectTransform::of(viewportObject);
    if (!content || !viewport) {
        Engine::Log::error("Extensions.ScrollRectExtensions.rectTransformToCenter(): the scroll view \"" +
                           view->object()->getName() + "\" lacks its content or its \"Viewport\" child");
        return;
    }
    Vector3 itemCentre;
    Vector3 viewportCentre;
    // If either point can't be converted, the scroll position stays as it was.
    if (!view->worldToLocal(worldCentre(uiRectTransform), itemCentre) || !view->worldToLocal(worldCentre(*viewport), viewportCentre)) {
        return;
    }
    Vector2 position = uiScrollRect.getNormalizedPosition();
    Vector2 hidden = content->getSize() - view->getSize();
    // With 400 units hidden and an item 100 to the right of the centre, x grows by 100 / 400 =
    // 0.25.
    if (uiScrollRect.getHorizontal() && hidden.x != 0.0f) position.x -= (viewportCentre.x - itemCentre.x) / hidden.x;
    if (uiScrollRect.getVertical() && hidden.y != 0.0f) position.y -= (viewportCentre.y - itemCentre.y) / hidden.y;
    if (uiScrollRect.getMovementType() != Engine::UI::ScrollRect::MovementType::unrestricted) {
        position = {std::clamp(position.x, 0.0f, 1.0f), std::clamp(position.y, 0.0f, 1.0f)};
    }
    uiScrollRect.setNormalizedPosition(position);
}

} // namespace Korvalin::Lumetria::Game::Extensions

/*
 * Resizes its rectangle to the minimum or preferred size that LayoutRebuilder reports, one axis
 * per setLayout call. Changing a mode or the enabled switch only marks the layout dirty; no size
 * is written at that point.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"

namespace Engine::UI {

void ContentSizeFitter::setHorizontalFit(FitMode mode) {
    horizontalFit_ = mode;
    LayoutRebuilder::markDirty();
}

void ContentSizeFitter::setVerticalFit(FitMode mode) {
    verticalFit_ = mode;
    LayoutRebuilder::markDirty();
}

void ContentSizeFitter::setLayout(RectTransform::Axis axis) {
    FitMode mode = axis == RectTransform::Axis::horizontal ? horizontalFit_ : verticalFit_;
    // An unconstrained axis keeps the size it has.
    if (mode == FitMode::unconstrained) return;
    RectTransform& rect = *rectTransform();
    float size = mode == FitMode::minSize ? LayoutRebuilder::getMinSize(rect, axis) : LayoutRebuilder::getPreferredSize(rect, axis);
    rect.setSizeWithCurrentAnchors(axis, size);
}

void ContentSizeFitter::onAwake() {
    rectTransform()->parts().sizeFitter = this;
    LayoutRebuilder::watch(this);
    LayoutRebuilder::markDirty();
}

void ContentSizeFitter::onRemove() {
    if (rectTransform()->parts().sizeFitter == this) rectTransform()->parts().sizeFitter = nullptr;
    // Pairs with the watch in onAwake, so the watch list keeps no pointer to a removed fitter.
    LayoutRebuilder::unwatch(this);
}

void ContentSizeFitter::onEnabledChanged() { LayoutRebuilder::markDirty(); }

} // namespace Engine::UI

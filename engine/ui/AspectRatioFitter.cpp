/*
 * Resizes a rectangle to hold its aspect ratio or to cover the screen. apply does all the work
 * from the current sizes; the setters and onEnabledChanged call it, and it does nothing while the
 * component is inactive. onAwake makes the fitter known to its rectangle and to LayoutRebuilder,
 * and onRemove undoes both.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

void AspectRatioFitter::setAspectMode(AspectMode mode) {
    mode_ = mode;
    apply();
}

void AspectRatioFitter::setAspectRatio(float ratio) {
    // Written as a negated test so that NaN is refused too. The old ratio stays, and apply can
    // divide by it.
    if (!(ratio > 0.0f) || !std::isfinite(ratio)) {
        Log::error("UI: aspect ratio " + std::to_string(ratio) + " on \"" + object()->getName() + "\" refused");
        return;
    }
    aspectRatio_ = ratio;
    apply();
}

void AspectRatioFitter::apply() {
    if (!isActiveAndEnabled()) return;
    RectTransform& rect = *rectTransform();
    switch (mode_) {
    case AspectMode::none:
        // The rectangle keeps the size the last mode gave it.
        return;
    case AspectMode::widthControlsHeight:
        rect.setSizeWithCurrentAnchors(RectTransform::Axis::vertical, rect.getSize().x / aspectRatio_);
        return;
    case AspectMode::heightControlsWidth:
        rect.setSizeWithCurrentAnchors(RectTransform::Axis::horizontal, rect.getSize().y * aspectRatio_);
        return;
    case AspectMode::fitInParent:
    case AspectMode::envelopeParent: {
        const RectTransform* parent = rect.getParentRect();
        Vector2 parentSize = parent ? parent->getSize() : Vector2{};
        // With the anchors on the parent's corners, the size delta is what is added to the
        // parent's size.
        rect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.setAnchoredPosition({});
        Vector2 delta{};
        bool isParentWider = parentSize.y * aspectRatio_ < parentSize.x;
        // In a parent of 1600 x 900 at ratio 1, fitting changes the width by 900 - 1600 = -700
        // (900 x 900), while enveloping changes the height by 1600 - 900 = 700 (1600 x 1600).
        if (isParentWider != (mode_ == AspectMode::fitInParent)) {
            delta.y = parentSize.x / aspectRatio_ - parentSize.y;
        } else {
            delta.x = parentSize.y * aspectRatio_ - parentSize.x;
        }
        rect.setSizeDelta(delta);
        return;
    }
    case AspectMode::envelopeScreen: {
        rect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        const Canvas* canvas = Canvas::of(object());
        const RectTransform* parent = rect.getParentRect();
        if (!canvas || !parent) {
            rect.setOffsetMin({});
            rect.setOffsetMax({});
            return;
        }
        // The screen's corners in the parent's space, against the parent's own edges.
        Vector3 low{}, high{};
        const Rect screen = canvas->getScreenRect();
        const RectTransform& root = *canvas->rectTransform();
        if (!parent->worldToLocal(root.localToWorld({screen.xMin(), screen.yMin(), 0.0f}), low) ||
            !parent->worldToLocal(root.localToWorld({screen.xMax(), screen.yMax(), 0.0f}), high)) {
            return;
        }
        const Rect own = parent->getRect();
        // The corners may swap in the parent's space, hence min and max. A screen from -960 to 960
        // over a parent from -800 to 800 gives offsets of -160 and 160.
        rect.setOffsetMin({std::min(low.x, high.x) - own.xMin(), std::min(low.y, high.y) - own.yMin()});
        rect.setOffsetMax({std::max(low.x, high.x) - own.xMax(), std::max(low.y, high.y) - own.yMax()});
        return;
    }
    }
}

void AspectRatioFitter::onAwake() {
    rectTransform()->parts().aspectFitter = this;
    LayoutRebuilder::watch(this);
}

void AspectRatioFitter::onRemove() {
    // Cleared only if it still points here, so another fitter that took the place stays
    // registered.
    if (rectTransform()->parts().aspectFitter == this) rectTransform()->parts().aspectFitter = nullptr;
    LayoutRebuilder::unwatch(this);
}

void AspectRatioFitter::onEnabledChanged() {
    apply();
    // Needed when disabling too, where apply returns at once.
    LayoutRebuilder::markDirty();
}

} // namespace Engine::UI

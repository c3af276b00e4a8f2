/*
 * Registers a graphic in its RectTransform's parts, where the pointer hit test finds it, and makes
 * sure the object has a canvas renderer.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine::UI {

float Graphic::getMinSize(RectTransform::Axis) const { return 0.0f; }
float Graphic::getPreferredSize(RectTransform::Axis) const { return 0.0f; }

void Graphic::onAwake() {
    auto& parts = rectTransform()->parts();
    if (parts.graphic) {
        Log::error("UI: \"" + object()->getName() + "\" already has a graphic; the second one is not drawn");
    } else {
        parts.graphic = this;
    }
    // An existing renderer is shared; one is added only when the slot is empty.
    renderer_ = parts.renderer;
    if (!renderer_) renderer_ = object()->addComponent<CanvasRenderer>().get();
    LayoutRebuilder::markDirty();
}

void Graphic::onRemove() {
    // A rejected second graphic must not clear the first one's slot.
    if (rectTransform()->parts().graphic == this) rectTransform()->parts().graphic = nullptr;
}

void Graphic::onEnabledChanged() { LayoutRebuilder::markDirty(); }

} // namespace Engine::UI

/*
 * Stores size overrides for a rectangle and publishes itself in the rectangle's parts, where the
 * layout code looks it up. Changes to a value, to the enabled state or to its presence mark the
 * layout dirty.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {
namespace {

// Setting an equal value returns early, so repeating a setter costs no rebuild.
void assign(float& field, float value) {
    if (field == value) return;
    field = value;
    LayoutRebuilder::markDirty();
}

} // namespace

void LayoutElement::setMinWidth(float value) { assign(minWidth_, value); }
void LayoutElement::setMinHeight(float value) { assign(minHeight_, value); }
void LayoutElement::setPreferredWidth(float value) { assign(preferredWidth_, value); }
void LayoutElement::setPreferredHeight(float value) { assign(preferredHeight_, value); }
void LayoutElement::setMaxWidth(float value) { assign(maxWidth_, value); }
void LayoutElement::setMaxHeight(float value) { assign(maxHeight_, value); }

void LayoutElement::onAwake() {
    rectTransform()->parts().layoutElement = this;
    LayoutRebuilder::markDirty();
}

void LayoutElement::onRemove() {
    // Another element may have taken the slot since; only its current holder may clear it.
    if (rectTransform()->parts().layoutElement == this) rectTransform()->parts().layoutElement = nullptr;
    LayoutRebuilder::markDirty();
}

void LayoutElement::onEnabledChanged() { LayoutRebuilder::markDirty(); }

} // namespace Engine::UI

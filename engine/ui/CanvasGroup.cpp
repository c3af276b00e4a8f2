/*
 * Works out the groups' effect on demand by walking from an object up to its root, so a changed
 * alpha or switch needs no passing down to descendants. The walk finds groups through the slot in
 * the rectangle's parts that onAwake fills and onRemove clears.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

float CanvasGroup::alphaAt(const Object* object) {
    float alpha = 1.0f;
    for (const Object* o = object; o; o = o->parent()) {
        const RectTransform* rect = RectTransform::of(o);
        const CanvasGroup* group = rect ? rect->parts().group : nullptr;
        // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
        if (group && group->isEnabled()) alpha *= group->alpha_;
    }
    return alpha;
}

bool CanvasGroup::isInteractableAt(const Object* object) {
    for (const Object* o = object; o; o = o->parent()) {
        const RectTransform* rect = RectTransform::of(o);
        const CanvasGroup* group = rect ? rect->parts().group : nullptr;
        if (group && group->isEnabled() && !group->isInteractable_) return false;
    }
    return true;
}

void CanvasGroup::onAwake() { rectTransform()->parts().group = this; }

void CanvasGroup::onRemove() {
    if (rectTransform()->parts().group == this) rectTransform()->parts().group = nullptr;
}

} // namespace Engine::UI

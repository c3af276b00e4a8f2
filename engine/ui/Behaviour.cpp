/*
 * Turns creation, destruction and enabling into hooks for subclasses. onCreate finds or adds the
 * owner's RectTransform before it calls onAwake, so onAwake can rely on it; without an owner,
 * neither happens.
 */
#include "engine/ui/Behaviour.h"

#include "engine/core/Guard.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void Behaviour::setEnabled(bool isEnabled) {
    if (isEnabled_ == isEnabled) return;
    isEnabled_ = isEnabled;
    onEnabledChanged();
}

void Behaviour::onCreate() {
    Object* owner = object();
    if (!owner) return;
    rect_ = RectTransform::of(owner);
    if (!rect_) rect_ = owner->addComponent<RectTransform>().get();
    onAwake();
}

void Behaviour::onDestroy() { onRemove(); }

} // namespace Engine::UI

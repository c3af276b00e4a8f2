/*
 * Publishes the mask in its rectangle's parts on awake and withdraws it on removal.
 */
#include "engine/ui/RectMask.h"

#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void RectMask::onAwake() { rectTransform()->parts().mask = this; }

void RectMask::onRemove() {
    // Another mask may hold the slot by now, and its entry must stay.
    if (rectTransform()->parts().mask == this) rectTransform()->parts().mask = nullptr;
}

} // namespace Engine::UI

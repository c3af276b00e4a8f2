/*
 * Converts position, not pressPosition, and leaves local untouched when it returns false.
 */
#include "engine/ui/PointerEvent.h"

#include "engine/ui/RectTransform.h"

namespace Engine::UI {

bool PointerEvent::toLocal(const RectTransform& rect, Vector2& local) const {
    return rect.screenPointToLocalPoint(position, local);
}

} // namespace Engine::UI

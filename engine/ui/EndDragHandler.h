#pragma once

#include "engine/ui/PointerEvent.h"

namespace Engine::UI {

// Told when an accepted drag ends with the release.
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(const PointerEvent& event) = 0;
};

} // namespace Engine::UI

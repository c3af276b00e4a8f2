#pragma once

#include "engine/ui/PointerEvent.h"

namespace Engine::UI {

// Told of each move of a drag that began on its object; the drag's events stay with it.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onDrag(const PointerEvent& event) = 0;
};

} // namespace Engine::UI

#pragma once

#include "engine/ui/PointerEvent.h"

namespace Engine::UI {

// Asked when a press on its drag handler's object moves past the drag threshold.
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    // Returning false refuses the drag: no drag or end-drag events follow for this press.
    virtual bool onBeginDrag(const PointerEvent& event) = 0;
};

} // namespace Engine::UI

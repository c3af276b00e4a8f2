#pragma once

#include "engine/ui/PointerEvent.h"

namespace Engine::UI {

// Told when a press that began on its object (or under it) ends, wherever the pointer is.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(const PointerEvent& event) = 0;
};

} // namespace Engine::UI

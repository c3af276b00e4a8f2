#pragma once

#include "engine/ui/PointerEvent.h"

namespace Engine::UI {

// Told when its object stops being the selected one.
class DeselectHandler {
public:
    virtual ~DeselectHandler() = default;
    // event.currentTarget is what the pointer is over when the selection moves (null when code moved it).
    virtual void onDeselect(const PointerEvent& event) = 0;
};

} // namespace Engine::UI

#pragma once

#include "engine/ui/PointerEvent.h"

namespace Engine::UI {

// Told of a press and release on the same object that did not turn into a drag.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEvent& event) = 0;
};

} // namespace Engine::UI

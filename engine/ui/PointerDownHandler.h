#pragma once

#include "engine/ui/PointerEvent.h"

namespace Engine::UI {

// Told of a press on its object, or on something under it that does not handle presses itself.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEvent& event) = 0;
};

} // namespace Engine::UI

#pragma once

#include "engine/ui/PointerEvent.h"

namespace Engine::UI {

// Told when the pointer leaves its object and everything under it.
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(const PointerEvent& event) = 0;
};

} // namespace Engine::UI

#pragma once

#include "engine/ui/PointerEvent.h"

namespace Engine::UI {

// Told when the pointer comes over its object or anything under it.
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(const PointerEvent& event) = 0;
};

} // namespace Engine::UI

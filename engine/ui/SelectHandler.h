#pragma once

#include "engine/ui/PointerEvent.h"

namespace Engine::UI {

// An object a press selects (buttons, input fields); pressing elsewhere deselects it.
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    // Whether a press may select the object now (a button that is not interactable may not).
    virtual bool canSelect() const { return true; }
    virtual void onSelect(const PointerEvent& event) { (void)event; }
};

} // namespace Engine::UI

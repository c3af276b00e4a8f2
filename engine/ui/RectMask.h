#pragma once

#include "engine/ui/Behaviour.h"

namespace Engine::UI {

// Clips everything under its object to its rectangle, for drawing and for the pointer: a
// scroll view's viewport, so rows scrolled out of it neither show nor take clicks.
class RectMask final : public Behaviour {
protected:
    void onAwake() override;
    void onRemove() override;
};

} // namespace Engine::UI

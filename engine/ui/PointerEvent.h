#pragma once

#include "engine/core/Math.h"

namespace Engine {
class Object;
}

namespace Engine::UI {

class RectTransform;

// What a pointer handler is told: screen positions in pixels (origin lower-left, y upwards),
// the object the pointer is over now (the topmost raycast target, null over nothing), and,
// during a press, where and on what it began. The objects stay valid for the call.
struct PointerEvent {
    Vector2 position{};
    Vector2 pressPosition{};
    Vector2 delta{};
    Object* currentTarget = nullptr;
    Object* pressTarget = nullptr;
    bool isDragging = false;

    // The event's position in rect's local space; false when rect's chain has a scale of 0.
    bool toLocal(const RectTransform& rect, Vector2& local) const;
};

} // namespace Engine::UI

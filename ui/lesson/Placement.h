#pragma once

#include "engine/ui/Rect.h"

#include <vector>

namespace Engine {
class Object;
}

namespace Korvalin::Lumetria::Game::UI::Lesson {

// Where a lesson's window may stand: clear of what it points at and of every control around
// it, so that it hides none of them.
class Placement {
public:
    Placement() = delete;

    // The spaces kept between the window and a control, and between the window and the
    // layout's edges, in layout units.
    static constexpr float gap = 24.0f;

    // The middle's y nearest to preferredY (all in one space) at which a box of that size,
    // centred at x, keeps gap clear of every obstacle and stays inside bounds; preferredY when
    // no such place exists.
    static float findClearY(float preferredY, Engine::Vector2 size, float x, const std::vector<Engine::UI::Rect>& obstacles,
                            const Engine::UI::Rect& bounds);

    // The controls on screen around a window, in the space of its parent: every shown button of
    // its world with what it holds (captions and timers beside it), but none of the window's own.
    static std::vector<Engine::UI::Rect> findControls(const Engine::Object& window);
};

} // namespace Korvalin::Lumetria::Game::UI::Lesson

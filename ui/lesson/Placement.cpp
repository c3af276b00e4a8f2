/*
 * Works out where a lesson window can stand without covering the buttons around it. findControls
 * turns the shown, usable buttons outside the window into boxes in the space of the window's
 * parent, and findClearY then searches up and down for a height at which the window misses such
 * boxes. The two share no state, so the caller must pass position, bounds and obstacles in one
 * space.
 */
#include "ui/lesson/Placement.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Korvalin::Lumetria::Game::UI::Lesson {
namespace {

using Engine::UI::Rect;
using Engine::UI::RectTransform;

// The walk starts at the object itself, so an object counts as inside itself.
bool isInside(const Engine::Object* object, const Engine::Object* ancestor) {
    for (const Engine::Object* o = object; o; o = o->getParent().get()) {
        if (o == ancestor) return true;
    }
    return false;
}

// The box of a rectangle and of everything shown under it, in space's local coordinates.
void addBox(const RectTransform& rect, const RectTransform& space, bool& isAny, Rect& box) {
    // An inactive object ends the walk here, so nothing below it adds to the box.
    if (!rect.getObject()->isActiveInHierarchy()) return;
    for (const Engine::Vector3& corner : rect.getWorldCorners()) {
        Engine::Vector3 local{};
        if (!space.worldToLocal(corner, local)) continue;
        const Engine::Vector2 point{local.x, local.y};
        // The first corner starts a box of zero size. Growing the default Rect instead would
        // wrongly pull its own position into the result.
        box = isAny ? Rect::fromMinMax({std::min(box.xMin(), point.x), std::min(box.yMin(), point.y)},
                                       {std::max(box.xMax(), point.x), std::max(box.yMax(), point.y)})
                    : Rect::fromMinMax(point, point);
        isAny = true;
    }
    for (const auto& child : rect.getObject()->getChildren()) {
        if (const auto* childRect = RectTransform::of(child.get())) addBox(*childRect, space, isAny, box);
    }
}

// The comparisons are strict: boxes that merely touch at an edge do not overlap.
bool overlaps(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

} // namespace

float Placement::findClearY(float preferredY, Engine::Vector2 size, float x, const std::vector<Rect>& obstacles, const Rect& bounds) {
    // Limits for the middle of the window. With bounds from -500 to 500 and a height of 200, they
    // are -500 + 24 + 100 = -376 and 376. A window too tall for the bounds gets lowest above
    // highest, so no height is clear and preferredY comes back.
    const float lowest = bounds.yMin() + gap + size.y * 0.5f;
    const float highest = bounds.yMax() - gap - size.y * 0.5f;
    auto isClear = [&](float y) {
        if (y < lowest || y > highest) return false;
        const Rect box{x - size.x * 0.5f - gap, y - size.y * 0.5f - gap, size.x + 2.0f * gap, size.y + 2.0f * gap};
        return std::none_of(obstacles.begin(), obstacles.end(), [&](const Rect& obstacle) { return overlaps(box, obstacle); });
    };
    if (isClear(preferredY)) return preferredY;
    // Outward from the preferred place on the style's grid, nearer places first.
    constexpr float step = 8.0f;
    const float reach = std::max(std::abs(preferredY - lowest), std::abs(highest - preferredY));
    // At equal distance the larger y is tried first.
    for (float offset = step; offset <= reach + step; offset += step) {
        if (isClear(preferredY + offset)) return preferredY + offset;
        if (isClear(preferredY - offset)) return preferredY - offset;
    }
    return preferredY;
}

std::vector<Rect> Placement::findControls(const Engine::Object& window) {
    std::vector<Rect> controls;
    const auto* parent = window.getParent() ? RectTransform::of(window.getParent().get()) : nullptr;
    Engine::World* world = window.world();
    if (!parent || !world) return controls;
    for (const auto& button : world->findObjectsOfType<Engine::UI::Button>()) {
        const Engine::Object* object = button->object();
        if (!object || !object->isActiveInHierarchy() || !button->isInteractable() || isInside(object, &window)) continue;
        // A button faded to 5% or less counts as unseen and blocks nothing.
        if (Engine::UI::CanvasGroup::alphaAt(object) <= 0.05f) continue;
        const auto* rect = RectTransform::of(object);
        if (!rect) continue;
        bool isAny = false;
        Rect box;
        addBox(*rect, *parent, isAny, box);
        if (isAny) controls.push_back(box);
    }
    return controls;
}

} // namespace Korvalin::Lumetria::Game::UI::Lesson

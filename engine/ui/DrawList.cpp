/*
 * Flattens the canvases' object trees into one back-to-front list of draw items. build starts
 * collect at each canvas root in drawing order, and the recursion hands matrix, alpha and clip
 * down to the children. A parent is added before its children, so they draw over it.
 */
#include "engine/ui/DrawList.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine::UI {
namespace {

// A rotated rectangle may have its extremes at any corner, so all four are mapped; the result is
// the upright box around them, which is also what a rotated mask clips to.
Rect screenBounds(const Matrix2D& m, const Rect& r) {
    Vector2 corners[4] = {m.apply(Vector2{r.xMin(), r.yMin()}), m.apply(Vector2{r.xMin(), r.yMax()}),
                          m.apply(Vector2{r.xMax(), r.yMax()}), m.apply(Vector2{r.xMax(), r.yMin()})};
    Vector2 lo = corners[0];
    Vector2 hi = corners[0];
    for (const auto& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect::fromMinMax(lo, hi);
}

Rect intersect(const Rect& a, const Rect& b) {
    Vector2 lo{std::max(a.xMin(), b.xMin()), std::max(a.yMin(), b.yMin())};
    Vector2 hi{std::min(a.xMax(), b.xMax()), std::min(a.yMax(), b.yMax())};
    // Disjoint inputs give an empty rectangle, not a negative one: x ranges 0 to 10 and 20 to 30
    // give lo 20 and hi 10, and hi is raised to 20.
    return Rect::fromMinMax(lo, {std::max(lo.x, hi.x), std::max(lo.y, hi.y)});
}

bool overlaps(const Rect& a, const Rect& b) {
    // Strict comparisons: rectangles that merely share an edge do not overlap.
    return a.xMax() > b.xMin() && a.xMin() < b.xMax() && a.yMax() > b.yMin() && a.yMin() < b.yMax();
}

void collect(const Object& object, const Matrix2D& parent, const Rect& parentRect, float parentAlpha, bool isClipped,
             const Rect& clip, std::vector<DrawItem>& out) {
    if (!object.isActiveSelf() || object.isDestroyed()) return;
    const RectTransform* rect = RectTransform::of(&object);
    // The walk ends here, so nothing beneath an object without a rectangle is drawn either.
    if (!rect) return;
    Matrix2D world = parent * rect->getLocalMatrixIn(parentRect);
    Rect bounds = rect->getRect();
    const auto& parts = rect->parts();
    float alpha = parentAlpha;
    if (parts.group && parts.group->isEnabled()) alpha *= parts.group->getAlpha();
    const CanvasRenderer* renderer = parts.renderer;
    const Graphic* graphic = parts.graphic && parts.graphic->isEnabled() ? parts.graphic : nullptr;
    bool hasMesh = renderer && renderer->hasMesh();
    // A graphic wholly outside its masks draws nothing (a mesh may reach beyond its rectangle).
    bool isHidden = isClipped && graphic && !hasMesh && !overlaps(screenBounds(world, graphic->getDrawBounds()), clip);
    // Kept apart from alpha, which goes on to the children: a group fades its subtree, a renderer
    // only its own element.
    const float itemAlpha = alpha * (renderer ? renderer->getAlpha() : 1.0f);
    const Color tint = renderer ? renderer->getColor() : Color::white();
    // Every colour drawn multiplies with these, so at zero the item leaves no pixel.
    const bool isClear = itemAlpha * tint.a * (graphic ? graphic->getColor().a : 1.0f) <= 0.0f;
    if ((graphic || hasMesh) && !isHidden && !isClear) {
        DrawItem item;
        item.rect = rect;
        item.graphic = graphic;
        item.renderer = renderer;
        item.toScreen = world;
        item.alpha = itemAlpha;
        item.tint = tint;
        item.isClipped = isClipped;
        item.clip = clip;
        out.push_back(item);
    }
    // A mask clips what lies under it; its own item above was stored with the incoming clip.
    bool childClipped = isClipped;
    Rect childClip = clip;
    if (parts.mask && parts.mask->isEnabled()) {
        Rect screen = screenBounds(world, bounds);
        childClip = isClipped ? intersect(clip, screen) : screen;
        childClipped = true;
    }
    // Reached even when this element was left out, since its children may still be visible.
    for (const auto& child : object.getChildren()) collect(*child, world, bounds, alpha, childClipped, childClip, out);
}

} // namespace

void DrawList::build(const World& world) {
    items_.clear();
    for (const Canvas* canvas : Canvas::inDrawOrder(&world)) {
        if (const Object* root = canvas->object()) collect(*root, Matrix2D{}, Rect{}, 1.0f, false, Rect{}, items_);
    }
}

} // namespace Engine::UI

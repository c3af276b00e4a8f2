/*
 * Reads and changes an element's anchored position, world position, size and local scale through
 * its Engine RectTransform, holding no state of its own. The rectangle takes positions and scales
 * as whole vectors, so a setter for one axis first reads the current value, swaps in the new
 * component and writes the vector back. Size is set one axis at a time and needs no such read.
 */
#include "data/extensions/RectTransformExtensions.h"

namespace Korvalin::Lumetria::Game::Extensions {

using Engine::Vector2;
using Engine::Vector3;
using Axis = Engine::UI::RectTransform::Axis;

void RectTransformExtensions::setPos(RectTransform& rect, Vector2 pos) { rect.setAnchoredPosition(pos); }
Vector2 RectTransformExtensions::getPos(const RectTransform& rect) { return rect.getAnchoredPosition(); }
// Only x changes: from an anchored position of (3, 7), setX with 10 writes (10, 7). The y must be
// read back because the rectangle takes both parts at once.
void RectTransformExtensions::setX(RectTransform& rect, float x) { rect.setAnchoredPosition({x, rect.getAnchoredPosition().y}); }
float RectTransformExtensions::getX(const RectTransform& rect) { return rect.getAnchoredPosition().x; }
void RectTransformExtensions::setY(RectTransform& rect, float y) { rect.setAnchoredPosition({rect.getAnchoredPosition().x, y}); }
float RectTransformExtensions::getY(const RectTransform& rect) { return rect.getAnchoredPosition().y; }

// Any depth the element had in world space is lost here, and setGlobalX and setGlobalY flatten it
// in the same way.
void RectTransformExtensions::setGlobalPos(RectTransform& rect, Vector2 pos) { rect.setPosition({pos.x, pos.y, 0.0f}); }
Vector2 RectTransformExtensions::getGlobalPos(const RectTransform& rect) { return rect.getPosition().xy(); }
void RectTransformExtensions::setGlobalX(RectTransform& rect, float x) { rect.setPosition({x, rect.getPosition().y, 0.0f}); }
float RectTransformExtensions::getGlobalX(const RectTransform& rect) { return rect.getPosition().x; }
void RectTransformExtensions::setGlobalY(RectTransform& rect, float y) { rect.setPosition({rect.getPosition().x, y, 0.0f}); }
float RectTransformExtensions::getGlobalY(const RectTransform& rect) { return rect.getPosition().y; }

// The two calls are independent, each touching its own axis, so setWidth and setHeight can use one
// of them alone.
void RectTransformExtensions::setSize(RectTransform& rect, Vector2 size) {
    rect.setSizeWithCurrentAnchors(Axis::horizontal, size.x);
    rect.setSizeWithCurrentAnchors(Axis::vertical, size.y);
}
Vector2 RectTransformExtensions::getSize(const RectTransform& rect) { return rect.getSize(); }
void RectTransformExtensions::setWidth(RectTransform& rect, float width) { rect.setSizeWithCurrentAnchors(Axis::horizontal, width); }
float RectTransformExtensions::getWidth(const RectTransform& rect) { return rect.getSize().x; }
void RectTransformExtensions::setHeight(RectTransform& rect, float height) { rect.setSizeWithCurrentAnchors(Axis::vertical, height); }
float RectTransformExtensions::getHeight(const RectTransform& rect) { return rect.getSize().y; }

// One factor for both axes; this and the vector overload end in the two-float overload, so the
// rule for z stands there once.
void RectTransformExtensions::setScale(RectTransform& rect, float scale) { setScale(rect, scale, scale); }
void RectTransformExtensions::setScale(RectTransform& rect, Vector2 scale) { setScale(rect, scale.x, scale.y); }
void RectTransformExtensions::setScale(RectTransform& rect, float scaleX, float scaleY) {
    rect.setLocalScale({scaleX, scaleY, rect.getLocalScale().z});
}
void RectTransformExtensions::setScaleX(RectTransform& rect, float scale) {
    // The scale is copied before the write, so y and z go back unchanged.
    Vector3 s = rect.getLocalScale();
    rect.setLocalScale({scale, s.y, s.z});
}
void RectTransformExtensions::setScaleY(RectTransform& rect, float scale) {
    Vector3 s = rect.getLocalScale();
    rect.setLocalScale({s.x, scale, s.z});
}
Vector2 RectTransformExtensions::getScale(const RectTransform& rect) { return rect.getLocalScale().xy(); }
float RectTransformExtensions::getScaleX(const RectTransform& rect) { return rect.getLocalScale().x; }
float RectTransformExtensions::getScaleY(const RectTransform& rect) { return rect.getLocalScale().y; }

void RectTransformExtensions::forceRebuildLayoutImmediate(RectTransform& rect) { rect.forceRebuildLayoutImmediate(); }

} // namespace Korvalin::Lumetria::Game::Extensions

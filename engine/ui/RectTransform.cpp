/*
 * Works out where a rectangle lies from its anchors, offsets and pivot within its parent's rect,
 * and converts between local, world and screen space. The edges in the parent come first; the
 * local rect and the pivot's local position both derive from them, and world matrices multiply up
 * the parent chain. Setters that can change a rect bump the layout's generation, which getRect's
 * kept result depends on. Moving through anchoredPosition does not bump it, as the local rect
 * stays the same.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/LayoutRebuilder.h"

#include <new>
#include <typeinfo>

namespace Engine::UI {

RectTransform::RectTransform() : geometry_(new (BlockPool::allocate(sizeof(Geometry))) Geometry) {}

// The geometry was built by placement new in a pool block, so it is destroyed by hand and the
// block returned with the size it was allocated with.
RectTransform::~RectTransform() {
    geometry_->~Geometry();
    BlockPool::release(geometry_, sizeof(Geometry));
}

std::shared_ptr<Object> RectTransform::createObject(std::string name, const std::shared_ptr<Object>& parent) {
    auto object = Object::create(std::move(name), parent);
    object->addComponent<RectTransform>();
    return object;
}

// Null for a null object or one without a rectangle, which lets getParentRect pass a root's parent
// straight in.
RectTransform* RectTransform::of(const Object* object) {
    if (!object) return nullptr;
    if (RectTransform* first = object->getFirstComponentIf<RectTransform>()) return first;
    const auto& components = object->getComponents();
    if (components.empty()) return nullptr;
    // The rectangle is nearly always the first component, and the class is final, so a type
    // comparison finds it; the scan is the fallback.
    for (const auto& c : components) {
        const Component& component = *c;
        if (typeid(component) == typeid(RectTransform)) return static_cast<RectTransform*>(c.get());
    }
    return nullptr;
}

void RectTransform::setAnchorMin(Vector2 value) {
    // The generation is shared by all rectangles, so bumping it for an unchanged value would make
    // every kept rect stale and cause a needless layout pass. The other geometry setters return
    // early for the same reason.
    if (geometry_->anchorMin == value) return;
    geometry_->anchorMin = value;
    LayoutRebuilder::markGeometryDirty();
}

void RectTransform::setAnchorMax(Vector2 value) {
    if (geometry_->anchorMax == value) return;
    geometry_->anchorMax = value;
    LayoutRebuilder::markGeometryDirty();
}

void RectTransform::setAnchors(Vector2 min, Vector2 max) {
    setAnchorMin(min);
    setAnchorMax(max);
}

void RectTransform::setSizeDelta(Vector2 value) {
    if (geometry_->sizeDelta == value) return;
    geometry_->sizeDelta = value;
    LayoutRebuilder::markGeometryDirty();
}

void RectTransform::setPivot(Vector2 value) {
    if (geometry_->pivot == value) return;
    geometry_->pivot = value;
    LayoutRebuilder::markGeometryDirty();
}

// The lower-left corner measured from its anchor: position 10, size 100 and pivot 0.5 give -40,
// and getOffsetMax gives 60.
Vector2 RectTransform::getOffsetMin() const {
    return {geometry_->anchoredPosition.x - geometry_->sizeDelta.x * geometry_->pivot.x, geometry_->anchoredPosition.y - geometry_->sizeDelta.y * geometry_->pivot.y};
}

Vector2 RectTransform::getOffsetMax() const {
    return {geometry_->anchoredPosition.x + geometry_->sizeDelta.x * (1.0f - geometry_->pivot.x), geometry_->anchoredPosition.y + geometry_->sizeDelta.y * (1.0f - geometry_->pivot.y)};
}

// Moves the lower-left corner and leaves the upper-right where it is. From offsets -40 and 60 at
// pivot 0.5, setting -20 shrinks the size by 20 to 80 and moves the position by 10 to 20, so the
// max stays 60. The offset has to be taken before the size changes.
void RectTransform::setOffsetMin(Vector2 value) {
    Vector2 offset = value - getOffsetMin();
    setSizeDelta(geometry_->sizeDelta - offset);
    geometry_->anchoredPosition += Vector2{offset.x * (1.0f - geometry_->pivot.x), offset.y * (1.0f - geometry_->pivot.y)};
}

void RectTransform::setOffsetMax(Vector2 value) {
    Vector2 offset = value - getOffsetMax();
    setSizeDelta(geometry_->sizeDelta + offset);
    geometry_->anchoredPosition += Vector2{offset.x * geometry_->pivot.x, offset.y * geometry_->pivot.y};
}

Rect RectTransform::parentRect() const {
    const RectTransform* parent = getParentRect();
    // A root gets an empty rect at the origin, so its anchors add nothing and its size is its
    // sizeDelta.
    return parent ? parent->getRect() : Rect{};
}

// Each edge is its anchor's point in the parent plus its offset: a parent from -200 to 200 with
// anchors 0 and 1 and offsets 10 and -10 gives -190 to 190. When the anchors meet, the parent's
// size cancels out.
Rect RectTransform::edgesIn(const Rect& parent) const {
    Vector2 offsetMin = getOffsetMin();
    Vector2 offsetMax = getOffsetMax();
    float xMin = parent.x + geometry_->anchorMin.x * parent.width + offsetMin.x;
    float yMin = parent.y + geometry_->anchorMin.y * parent.height + offsetMin.y;
    float xMax = parent.x + geometry_->anchorMax.x * parent.width + offsetMax.x;
    float yMax = parent.y + geometry_->anchorMax.y * parent.height + offsetMax.y;
    return Rect::fromMinMax({xMin, yMin}, {xMax, yMax});
}

Rect RectTransform::getRect() const {
    std::uint64_t generation = LayoutRebuilder::getGeneration();
    std::uint64_t parents = Object::getParentGeneration();
    // Both counters are shared, so a change to a parent's geometry also makes its children's kept
    // rects stale.
    if (rectGeneration_ == generation && rectParentGeneration_ == parents) return rect_;
    Rect edges = edgesInParent();
    // The origin sits at the pivot: width 100 and pivot 0.25 span -25 to 75.
    rect_ = {-geometry_->pivot.x * edges.width, -geometry_->pivot.y * edges.height, edges.width, edges.height};
    rectGeneration_ = generation;
    rectParentGeneration_ = parents;
    return rect_;
}

// Solves for the sizeDelta that gives size under the present anchors: a parent of 400 with anchors
// 0 and 0.5 already gives 200, so a size of 150 needs -50. Anchors must be set beforehand, as
// changing them later changes the size again.
void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 parentSize = parentRect().size();
    Vector2 delta = geometry_->sizeDelta;
    if (axis == Axis::horizontal) {
        delta.x = size - parentSize.x * (geometry_->anchorMax.x - geometry_->anchorMin.x);
    } else {
        delta.y = size - parentSize.y * (geometry_->anchorMax.y - geometry_->anchorMin.y);
    }
    setSizeDelta(delta);
}

void RectTransform::setSize(Vector2 size) {
    setSizeWithCurrentAnchors(Axis::horizontal, size.x);
    setSizeWithCurrentAnchors(Axis::vertical, size.y);
}

// The pivot's place in the parent's local space, anchors included, so it differs from
// anchoredPosition unless the anchors lie on the parent's origin.
Vector3 RectTransform::getLocalPosition() const {
    Rect edges = edgesInParent();
    return {edges.x + geometry_->pivot.x * edges.width, edges.y + geometry_->pivot.y * edges.height, localZ_};
}

void RectTransform::setLocalPosition(Vector3 value) {
    Vector3 current = getLocalPosition();
    // Only the difference is added, since the anchors' part of the position stays the same.
    geometry_->anchoredPosition += Vector2{value.x - current.x, value.y - current.y};
    localZ_ = value.z;
}

Matrix2D RectTransform::getLocalMatrix() const { return Matrix2D::trs(getLocalPosition(), localRotation_, localScale_); }

// For a caller that already holds the parent's rect; it must match getLocalMatrix.
Matrix2D RectTransform::getLocalMatrixIn(const Rect& parentRect) const {
    Rect edges = edgesIn(parentRect);
    Vector3 local{edges.x + geometry_->pivot.x * edges.width, edges.y + geometry_->pivot.y * edges.height, localZ_};
    return Matrix2D::trs(local, localRotation_, localScale_);
}

// Walks to the root on each call and keeps nothing, so the cost grows with depth.
Matrix2D RectTransform::getWorldMatrix() const {
    Matrix2D local = getLocalMatrix();
    const RectTransform* parent = getParentRect();
    return parent ? parent->getWorldMatrix() * local : local;
}

Vector3 RectTransform::getPosition() const {
    const RectTransform* parent = getParentRect();
    Vector3 local = getLocalPosition();
    // The rectangle's own rotation and scale turn about its pivot and cannot move it, so the
    // parent's matrix is enough.
    return parent ? parent->getWorldMatrix().apply(local) : local;
}

void RectTransform::setPosition(Vector3 world) {
    const RectTransform* parent = getParentRect();
    Vector3 local = world;
    if (parent) {
        Matrix2D inverse;
        // Without an inverse no local position leads to world, so the rectangle stays where it
        // was.
        if (!parent->getWorldMatrix().inverse(inverse)) {
            Log::error("UI: setPosition on \"" + (object() ? object()->getName() : std::string()) +
                       "\" refused: a parent has a scale of 0");
            return;
        }
        local = inverse.apply(world);
    }
    setLocalPosition(local);
}

// Angles simply add up because rectangles rotate only about z.
float RectTransform::getWorldRotation() const {
    float rotation = 0.0f;
    for (const RectTransform* r = this; r; r = r->getParentRect()) rotation += r->localRotation_;
    return rotation;
}

// A product per axis that leaves rotation out, so it is exact only when no rotated rectangle sits
// under an uneven scale.
Vector3 RectTransform::getLossyScale() const {
    Vector3 scale = Vector3::one();
    for (const RectTransform* r = this; r; r = r->getParentRect()) {
        scale = {scale.x * r->localScale_.x, scale.y * r->localScale_.y, scale.z * r->localScale_.z};
    }
    return scale;
}

bool RectTransform::worldToLocal(Vector3 world, Vector3& local) const {
    Matrix2D inverse;
    if (!getWorldMatrix().inverse(inverse)) return false;
    local = inverse.apply(world);
    return true;
}

bool RectTransform::screenPointToLocalPoint(Vector2 screen, Vector2& local) const {
    Vector3 result;
    // Screen pixels are taken as world coordinates at depth 0; the resulting depth is dropped, as
    // it never affects x and y.
    if (!worldToLocal(Vector3{screen.x, screen.y, 0.0f}, result)) return false;
    local = result.xy();
    return true;
}

bool RectTransform::containsScreenPoint(Vector2 screen) const {
    Vector2 local;
    // The conversion must come first: local is filled only when it succeeds, and a squashed
    // rectangle contains no point.
    return screenPointToLocalPoint(screen, local) && getRect().contains(local);
}

// Clockwise from the lower-left: lower-left, upper-left, upper-right, lower-right, when neither
// rotated nor mirrored.
std::array<Vector3, 4> RectTransform::getWorldCorners() const {
    Rect r = getRect();
    Matrix2D m = getWorldMatrix();
    return {m.apply(Vector3{r.xMin(), r.yMin(), 0.0f}), m.apply(Vector3{r.xMin(), r.yMax(), 0.0f}),
            m.apply(Vector3{r.xMax(), r.yMax(), 0.0f}), m.apply(Vector3{r.xMax(), r.yMin(), 0.0f})};
}

// An ancestor object without a rectangle ends the chain, and what lies below it counts as a root.
RectTransform* RectTransform::getParentRect() const {
    const Object* owner = object();
    return owner ? of(owner->parent()) : nullptr;
}

void RectTransform::setParent(RectTransform* parent, bool worldPositionStays) {
    Object* owner = object();
    if (!owner || !owner->checkAlive("setParent")) return;
    // World values derive from the parent chain, so they are read before the parent changes.
    Vector3 position = getPosition();
    float rotation = getWorldRotation();
    Vector3 scale = getLossyScale();
    std::shared_ptr<Object> parentObject = parent && parent->object() ? parent->object()->shared_from_this() : nullptr;
    owner->setParent(parentObject);
    // If the object did not take the new parent, nothing else is touched and no layout is marked.
    if (owner->parent() != (parentObject ? parentObject.get() : nullptr)) return;
    LayoutRebuilder::markDirty();
    // The local scale, rotation and anchored position are kept, so the rectangle follows its new
    // parent's placement.
    if (!worldPositionStays) return;
    RectTransform* newParent = getParentRect();
    if (newParent) {
        Vector3 parentScale = newParent->getLossyScale();
        // A world scale of 2 under a parent scale of 4 becomes 0.5. An axis where the parent's
        // scale is 0 cannot be divided and takes the world value.
        auto divide = [](float v, float by) { return by != 0.0f ? v / by : v; };
        localScale_ = {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y), divide(scale.z, parentScale.z)};
        localRotation_ = rotation - newParent->getWorldRotation();
    } else {
        localScale_ = scale;
        localRotation_ = rotation;
    }
    // Position needs the new parent's whole inverse; under a parent with a scale of 0 setPosition
    // logs and leaves the anchored position alone, though the new parent, scale and rotation stay.
    setPosition(position);
}

void RectTransform::forceRebuildLayoutImmediate() { LayoutRebuilder::forceRebuildLayoutImmediate(*this); }

} // namespace Engine::UI

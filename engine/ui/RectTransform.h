#pragma once

#include "engine/core/BlockPool.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Matrix2D.h"
#include "engine/ui/Rect.h"

#include <array>
#include <memory>
#include <string>

namespace Engine {
class Object;
}

namespace Engine::UI {

class AspectRatioFitter;
class Canvas;
class CanvasGroup;
class CanvasRenderer;
class ContentSizeFitter;
class Graphic;
class LayoutElement;
class LayoutGroup;
class RectMask;

// The anchored rectangle of every screen element: its edges follow the parent's rectangle
// through anchors and offsets, and it carries scale, rotation about z and depth. Positions
// of the world are screen pixels (origin at the lower-left corner, y upwards), because the
// game's canvas is a screen-space one.
class RectTransform final : public Component {
public:
    enum class Axis : std::uint8_t { horizontal = 0, vertical = 1 };

    // The UI components of the same object, for the layout, drawing and hit tests.
    struct Parts {
        Canvas* canvas = nullptr;
        CanvasRenderer* renderer = nullptr;
        CanvasGroup* group = nullptr;
        Graphic* graphic = nullptr;
        RectMask* mask = nullptr;
        LayoutGroup* layoutGroup = nullptr;
        LayoutElement* layoutElement = nullptr;
        ContentSizeFitter* sizeFitter = nullptr;
        AspectRatioFitter* aspectFitter = nullptr;
    };

    // What a layout pass reads and writes of every rect, kept apart from the rest: the
    // block pool puts a tree's geometries side by side in creation order, so relaying a long
    // list streams through a few bytes per rect instead of every rect's whole component.
    struct Geometry {
        Vector2 anchorMin{0.5f, 0.5f};
        Vector2 anchorMax{0.5f, 0.5f};
        Vector2 anchoredPosition{};
        Vector2 sizeDelta{100.0f, 100.0f};
        Vector2 pivot{0.5f, 0.5f};
    };
    RectTransform();
    ~RectTransform() override;

    // A new object under parent (a root when null) that carries a rectangle as its first component.
    static std::shared_ptr<Object> createObject(std::string name, const std::shared_ptr<Object>& parent = nullptr);
    static RectTransform* of(const Object* object);
    static RectTransform* of(const std::shared_ptr<Object>& object) { return of(object.get()); }

    Vector2 getAnchorMin() const { return geometry_->anchorMin; }
    Vector2 getAnchorMax() const { return geometry_->anchorMax; }
    void setAnchorMin(Vector2 value);
    void setAnchorMax(Vector2 value);
    void setAnchors(Vector2 min, Vector2 max);
    Vector2 getAnchoredPosition() const { return geometry_->anchoredPosition; }
    void setAnchoredPosition(Vector2 value) { geometry_->anchoredPosition = value; }
    Vector2 getSizeDelta() const { return geometry_->sizeDelta; }
    void setSizeDelta(Vector2 value);
    Vector2 getPivot() const { return geometry_->pivot; }
    void setPivot(Vector2 value);
    Vector3 getLocalScale() const { return localScale_; }
    void setLocalScale(Vector3 value) { localScale_ = value; }
    // Degrees, counterclockwise about the axis out of the screen.
    float getLocalRotation() const { return localRotation_; }
    void setLocalRotation(float degrees) { localRotation_ = degrees; }

    // The offsets of the lower-left and upper-right edges from their anchors.
    Vector2 getOffsetMin() const;
    Vector2 getOffsetMax() const;
    void setOffsetMin(Vector2 value);
    void setOffsetMax(Vector2 value);

    // The rectangle in its own space, relative to the pivot.
    Rect getRect() const;
    Vector2 getSize() const { return getRect().size(); }
    // Sets one side to size, keeping the anchors (the size delta absorbs the difference).
    void setSizeWithCurrentAnchors(Axis axis, float size);
    void setSize(Vector2 size);

    // The pivot's place in the parent's space; z is the depth.
    Vector3 getLocalPosition() const;
    void setLocalPosition(Vector3 value);

    Matrix2D getLocalMatrix() const;
    // The same, given the parent's rect: tree walks that carry it down skip the lookups.
    Matrix2D getLocalMatrixIn(const Rect& parentRect) const;
    Matrix2D getWorldMatrix() const;
    // World position of the pivot in screen pixels with its depth.
    Vector3 getPosition() const;
    void setPosition(Vector3 world);
    float getWorldRotation() const;
    // The product of the local scales up the chain (rotation ignored).
    Vector3 getLossyScale() const;

    Vector3 localToWorld(Vector3 local) const { return getWorldMatrix().apply(local); }
    // False when a scale of 0 up the chain makes the conversion impossible.
    bool worldToLocal(Vector3 world, Vector3& local) const;
    bool screenPointToLocalPoint(Vector2 screen, Vector2& local) const;
    bool containsScreenPoint(Vector2 screen) const;
    // Lower-left, upper-left, upper-right, lower-right, in world space.
    std::array<Vector3, 4> getWorldCorners() const;

    RectTransform* getParentRect() const;
    // Reparents the object (appended as the last child); with worldPositionStays the world
    // position, rotation and scale stay what they were.
    void setParent(RectTransform* parent, bool worldPositionStays = true);

    // Lays out this rectangle and everything under it now, so sizes are valid at once.
    void forceRebuildLayoutImmediate();

    Parts& parts() { return parts_; }
    const Parts& parts() const { return parts_; }
    // The layout pass keeps these pointers; they stay valid for the rect's lifetime.
    const Geometry* geometry() const { return geometry_; }

private:
    friend class LayoutRebuilder;
    // The edges in the parent's space: each edge is its offset plus its anchor times the parent's size.
    Rect edgesInParent() const { return edgesIn(parentRect()); }
    Rect edgesIn(const Rect& parent) const;
    Rect parentRect() const;

    Geometry* geometry_;
    Vector3 localScale_ = Vector3::one();
    float localRotation_ = 0.0f;
    float localZ_ = 0.0f;
    Parts parts_;
    // The rect does not depend on the anchored position, only on sizes up the chain, and every
    // size change bumps the layout generation: a cached rect is good while the generation and
    // the objects' parent generation are the ones it was computed with.
    mutable std::uint64_t rectGeneration_ = 0;
    mutable std::uint64_t rectParentGeneration_ = 0;
    mutable Rect rect_;
};

} // namespace Engine::UI

#pragma once

#include "engine/ui/BeginDragHandler.h"
#include "engine/ui/Behaviour.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/EndDragHandler.h"
#include "engine/ui/Rect.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine::UI {

class RectTransform;

// A scroll view: its content moves inside its viewport (the child named "Viewport" unless set,
// which carries the mask) when dragged, along the axes that are switched on. Normalised
// positions run from 0 (left, bottom) to 1 (right, top). Clamped movement keeps the content
// covering the view; a change of position is reported once per frame in which it happened.
class ScrollRect final : public Behaviour, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    enum class MovementType : std::uint8_t { unrestricted, clamped };
    using Listener = std::function<void(Vector2 normalizedPosition)>;
    using Token = std::uint64_t;

    RectTransform* getContent() const;
    void setContent(RectTransform* content);
    RectTransform* getViewport() const;
    void setViewport(RectTransform* viewport);

    bool getHorizontal() const { return isHorizontal_; }
    void setHorizontal(bool isHorizontal) { isHorizontal_ = isHorizontal; }
    bool getVertical() const { return isVertical_; }
    void setVertical(bool isVertical) { isVertical_ = isVertical; }
    MovementType getMovementType() const { return movementType_; }
    void setMovementType(MovementType type) { movementType_ = type; }
    // Locked: drags are refused (the press can still click what it is on).
    bool getIsLocked() const { return isLocked_; }
    void setIsLocked(bool isLocked) { isLocked_ = isLocked; }

    Vector2 getNormalizedPosition() const;
    // Clamped to [0, 1] with clamped movement; an axis whose content fits the view stays.
    void setNormalizedPosition(Vector2 position);
    float getHorizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float value);
    float getVerticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float value);

    Token addValueChangedListener(Listener listener);
    void removeValueChangedListener(Token token);

    // The viewport's rectangle and the content's bounds, both in the viewport's space.
    Rect getViewBounds() const;
    Rect getContentBounds() const;

    bool onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    void onUpdate(float deltaTime) override;

private:
    float normalizedOn(int axis) const;
    void setNormalizedOn(int axis, float value);
    void moveContent(Vector2 viewDelta);

    std::weak_ptr<Object> content_;
    std::weak_ptr<Object> viewport_;
    bool isHorizontal_ = true;
    bool isVertical_ = true;
    bool isLocked_ = false;
    MovementType movementType_ = MovementType::clamped;
    bool isDragging_ = false;
    Vector2 dragStartPointer_{};
    Vector2 dragStartContent_{};
    bool hasLastBounds_ = false;
    Rect lastView_{};
    Rect lastContent_{};
    struct Entry {
        Token token;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    Token nextToken_ = 1;
};

} // namespace Engine::UI

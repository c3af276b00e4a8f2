/*
 * Scrolls a content rectangle inside a viewport by changing the content's anchored position. No
 * scroll position is stored: it is derived from the view and content bounds, both in the
 * viewport's space, whenever it is needed. Setters and drags both end in moveContent, which
 * converts a move from viewport space to the content's parent space. The update compares the
 * bounds with those it last saw and calls the listeners when they differ.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Guard.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {
namespace {

float minOn(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float sizeOn(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

} // namespace

RectTransform* ScrollRect::getContent() const {
    auto object = content_.lock();
    return object && !object->isDestroyed() ? RectTransform::of(object.get()) : nullptr;
}

void ScrollRect::setContent(RectTransform* content) {
    content_ = content && content->object() ? content->object()->weak_from_this() : std::weak_ptr<Object>();
    // With no remembered bounds, the next update takes the new content as its baseline instead of
    // reporting the swap as a scroll.
    hasLastBounds_ = false;
}

RectTransform* ScrollRect::getViewport() const {
    if (auto object = viewport_.lock(); object && !object->isDestroyed()) return RectTransform::of(object.get());
    if (auto child = object()->findChild("Viewport")) {
        if (RectTransform* rect = RectTransform::of(child.get())) return rect;
    }
    return rectTransform();
}

void ScrollRect::setViewport(RectTransform* viewport) {
    viewport_ = viewport && viewport->object() ? viewport->object()->weak_from_this() : std::weak_ptr<Object>();
    hasLastBounds_ = false;
}

Rect ScrollRect::getViewBounds() const { return getViewport()->getRect(); }

// The box around the four mapped corners, so rotated content still gets upright bounds. Without
// content, or when the viewport's matrix has no inverse, a default rectangle comes back.
Rect ScrollRect::getContentBounds() const {
    RectTransform* content = getContent();
    if (!content) return {};
    Matrix2D inverse;
    if (!getViewport()->getWorldMatrix().inverse(inverse)) return {};
    Matrix2D toView = inverse * content->getWorldMatrix();
    Rect r = content->getRect();
    Vector2 corners[4] = {toView.apply(Vector2{r.xMin(), r.yMin()}), toView.apply(Vector2{r.xMin(), r.yMax()}),
                          toView.apply(Vector2{r.xMax(), r.yMax()}), toView.apply(Vector2{r.xMax(), r.yMin()})};
    Vector2 lo = corners[0];
    Vector2 hi = corners[0];
    for (const auto& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect::fromMinMax(lo, hi);
}

float ScrollRect::normalizedOn(int axis) const {
    Rect view = getViewBounds();
    Rect content = getContentBounds();
    float hidden = sizeOn(content, axis) - sizeOn(view, axis);
    // Nothing is hidden here, so the division below would be by zero or a negative; the 0.001
    // keeps rounding noise from reading as 1.
    if (hidden <= 0.0f) return minOn(view, axis) > minOn(content, axis) + 0.001f ? 1.0f : 0.0f;
    // View start 0, content start -150 and 300 hidden give 0.5; overscrolled content gives values
    // outside 0 to 1.
    return (minOn(view, axis) - minOn(content, axis)) / hidden;
}

void ScrollRect::moveContent(Vector2 viewDelta) {
    RectTransform* content = getContent();
    if (!content) return;
    // Two steps, because the content's parent need not be the viewport; without a parent rect the
    // world delta is used as it is.
    Vector2 worldDelta = getViewport()->getWorldMatrix().applyVector(viewDelta);
    Vector2 localDelta = worldDelta;
    if (RectTransform* parent = content->getParentRect()) {
        Matrix2D inverse;
        if (!parent->getWorldMatrix().inverse(inverse)) return;
        localDelta = inverse.applyVector(worldDelta);
    }
    content->setAnchoredPosition(content->getAnchoredPosition() + localDelta);
}

void ScrollRect::setNormalizedOn(int axis, float value) {
    if (!getContent()) return;
    bool isClamped = movementType_ == MovementType::clamped;
    if (isClamped) value = std::clamp(value, 0.0f, 1.0f);
    Rect view = getViewBounds();
    Rect content = getContentBounds();
    float hidden = sizeOn(content, axis) - sizeOn(view, axis);
    if (hidden <= 0.0f && isClamped) return;
    // Inverse of normalizedOn: view start 0, value 0.5 and 300 hidden want the content to start at
    // -150; if it starts at -300 now, it moves by 150.
    float desiredMin = minOn(view, axis) - value * hidden;
    float delta = desiredMin - minOn(content, axis);
    moveContent(axis == 0 ? Vector2{delta, 0.0f} : Vector2{0.0f, delta});
}

Vector2 ScrollRect::getNormalizedPosition() const { return {normalizedOn(0), normalizedOn(1)}; }

void ScrollRect::setNormalizedPosition(Vector2 position) {
    setNormalizedOn(0, position.x);
    setNormalizedOn(1, position.y);
}

float ScrollRect::getHorizontalNormalizedPosition() const { return normalizedOn(0); }
void ScrollRect::setHorizontalNormalizedPosition(float value) { setNormalizedOn(0, value); }
float ScrollRect::getVerticalNormalizedPosition() const { return normalizedOn(1); }
void ScrollRect::setVerticalNormalizedPosition(float value) { setNormalizedOn(1, value); }

ScrollRect::Token ScrollRect::addValueChangedListener(Listener listener) {
    Token token = nextToken_++;
    listeners_.push_back({token, std::move(listener)});
    return token;
}

void ScrollRect::removeValueChangedListener(Token token) {
    std::erase_if(listeners_, [token](const Entry& e) { return e.token == token; });
}

bool ScrollRect::onBeginDrag(const PointerEvent& event) {
    RectTransform* content = getContent();
    if (isLocked_ || !isActiveAndEnabled() || !content) return false;
    // From the press, so the content stays under the finger from its first touch.
    if (!getViewport()->screenPointToLocalPoint(event.pressPosition, dragStartPointer_)) return false;
    dragStartContent_ = content->getAnchoredPosition();
    isDragging_ = true;
    return true;
}

void ScrollRect::onDrag(const PointerEvent& event) {
    RectTransform* content = getContent();
    if (!isDragging_ || !content) return;
    Vector2 pointer;
    if (!event.toLocal(*getViewport(), pointer)) return;
    // The whole travel since the press is applied to the start position, so the bounds are read
    // after this reset; without it, pointer offsets of 10 and then 25 would add up to 35.
    content->setAnchoredPosition(dragStartContent_);
    Vector2 delta = pointer - dragStartPointer_;
    bool isClamped = movementType_ == MovementType::clamped;
    Rect view = getViewBounds();
    Rect bounds = getContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        bool isOn = axis == 0 ? isHorizontal_ : isVertical_;
        bool fits = sizeOn(bounds, axis) <= sizeOn(view, axis);
        if (!isOn || (isClamped && fits)) (axis == 0 ? delta.x : delta.y) = 0.0f;
    }
    moveContent(delta);
    if (!isClamped) return;
    for (int axis = 0; axis < 2; ++axis) {
        float value = normalizedOn(axis);
        // setNormalizedOn clamps an overshoot such as 1.2 back to 1. An axis whose content fits
        // reads exactly 0 or 1 and is left alone.
        if (value < 0.0f || value > 1.0f) setNormalizedOn(axis, value);
    }
}

void ScrollRect::onEndDrag(const PointerEvent&) { isDragging_ = false; }

void ScrollRect::onUpdate(float) {
    if (!isActiveAndEnabled() || !getContent()) return;
    Rect view = getViewBounds();
    Rect content = getContentBounds();
    if (!hasLastBounds_) {
        hasLastBounds_ = true;
        lastView_ = view;
        lastContent_ = content;
        return;
    }
    if (view == lastView_ && content == lastContent_) return;
    // Stored before the listeners run, so a move made by a listener still counts as a change on
    // the next update.
    lastView_ = view;
    lastContent_ = content;
    Vector2 position = getNormalizedPosition();
    // Copied because a listener may add or remove listeners while the loop runs; one removed
    // meanwhile is still called this time.
    auto snapshot = listeners_;
    for (auto& entry : snapshot) {
        guarded("a scroll value-changed listener", [&] { entry.listener(position); });
    }
}

} // namespace Engine::UI

/*
 * Keeps one screen element's visibility, timer and rectangle in step with the engine object it
 * sits on. onCreate caches the rectangle and the name that later calls rely on, onStart applies
 * the configured visibility, and show and hide change it afterwards. A change sets the state
 * first, then runs the virtual hook, then the callback, so both see the new state. hide may leave
 * a flag that onUpdate turns into deactivation. The show, hide, destroy, alpha and timer calls
 * pass checkAlive, and rectangle calls reach it through liveRect, so a destroyed element logs an
 * error and getters give a neutral value.
 */
#include "ui/Base.h"

#include "data/extensions/RectTransformExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace Korvalin::Lumetria::Game::UI {

using Engine::Vector2;
using Ext = Extensions::RectTransformExtensions;
using Enums::UI::VisibilityState;

namespace {

// Calls a copy, so a callback that replaces or clears itself does not destroy the closure
// that is running.
template <typename F, typename... Args>
void raise(const F& callback, Args&&... args) {
    // An unset callback is skipped, so callers need no check. As a copy runs, state that a closure
    // changes inside itself is lost after the call.
    if (!callback) return;
    F running = callback;
    running(std::forward<Args>(args)...);
}

} // namespace

Base::Base(const Settings& settings)
    : visibilityState_(settings.visibilityState),
      isSkipVisibilityEvent_(settings.isSkipVisibilityEvent),
      isVisibilityEqualsActive_(settings.isVisibilityEqualsActive) {}

void Base::reset() {
    uiRectTransform_ = Engine::UI::RectTransform::of(object());
}

// reset is virtual and runs first, so an override does its lookups before the name is taken.
// Without an object the name stays empty.
void Base::onCreate() {
    reset();
    if (object()) name_ = object()->getName();
}

// The operation text is joined into the message, so it must not be null.
bool Base::checkAlive(const char* operation) const {
    // A component is marked destroyed with its object, before the object can be freed.
    if (!isDestroyed() && object()) return true;
    // The object may be freed already: the name is the one it had when the element was made.
    Engine::Log::error(std::string("UI: ") + operation + " on destroyed element \"" + name_ + "\" refused");
    return false;
}

bool Base::isObjectActive() const { return object() && object()->isActiveSelf(); }

// An object already in the wanted state is left alone, so setActive runs only for a real change.
// Without an object nothing happens and nothing is logged.
void Base::setObjectActive(bool isActive) {
    if (Engine::Object* owner = object()) {
        if (owner->isActiveSelf() != isActive) owner->setActive(isActive);
    }
}

// None once the element is gone: the object's parts may be freed with it.
Engine::UI::CanvasRenderer* Base::getCanvasRenderer() const {
    // Gives null without logging, because setAlpha and getAlpha try the group and then the
    // renderer, and lacking one of them is normal.
    return uiRectTransform_ && !isDestroyed() ? uiRectTransform_->parts().renderer : nullptr;
}

Engine::UI::CanvasGroup* Base::getCanvasGroup() const {
    return uiRectTransform_ && !isDestroyed() ? uiRectTransform_->parts().group : nullptr;
}

void Base::raiseShowEvent() {
    raise(showEvent_, *this);
}

void Base::raiseHideEvent() {
    raise(hideEvent_, *this);
}

// Applies the configured state directly, since show or hide would return early on a state that
// already matches. A hidden element's object is switched off at once here, not at the next update
// as in hide.
void Base::onStart() {
    if (visibilityState_ == VisibilityState::shown) {
        if (isVisibilityEqualsActive_) setObjectActive(true);
        else setAlpha(1.0f);
        onShowEvent(isStartingVisibility_);
        raiseShowEvent();
    } else {
        if (isVisibilityEqualsActive_) setObjectActive(false);
        else setAlpha(0.0f);
        onHideEvent(isStartingVisibility_);
        raiseHideEvent();
    }
    // Later hooks receive false: only the first visibility change counts as the starting one. show
    // and hide clear the flag too, so a call that changes the state before this step uses it up.
    isStartingVisibility_ = false;
}

void Base::show(bool isSkipVisibilityEvent) {
    if (!checkAlive("show")) return;
    if (visibilityState_ == VisibilityState::shown) return;
    isSkipVisibilityEvent_ = isSkipVisibilityEvent;
    visibilityState_ = VisibilityState::shown;
    // Cancels a hide still waiting for onUpdate. Otherwise hide followed by show in one frame
    // would leave a shown element with its object off.
    isNeedDeactiveObject_ = false;
    if (isVisibilityEqualsActive_) setObjectActive(true);
    else setAlpha(1.0f);
    onShowEvent(isStartingVisibility_);
    if (!isSkipVisibilityEvent) raiseShowEvent();
    isStartingVisibility_ = false;
}

void Base::hide(bool isSkipVisibilityEvent) {
    if (!checkAlive("hide")) return;
    if (visibilityState_ == VisibilityState::hidden) return;
    isSkipVisibilityEvent_ = isSkipVisibilityEvent;
    visibilityState_ = VisibilityState::hidden;
    // Off at the next step, so whatever runs this frame still sees the object.
    if (isVisibilityEqualsActive_) isNeedDeactiveObject_ = true;
    else setAlpha(0.0f);
    onHideEvent(isStartingVisibility_);
    if (!isSkipVisibilityEvent) raiseHideEvent();
    isStartingVisibility_ = false;
}

// isSkipEvent silences only the callback; the hook runs regardless. Both come before the object's
// destruction, so they can still use the element.
void Base::destroy(bool isSkipEvent) {
    if (!checkAlive("destroy")) return;
    onDestroyEvent();
    if (!isSkipEvent) raise(destroyEvent_, *this);
    if (auto owner = getObject()) Engine::Object::destroy(owner);
}

void Base::setAlpha(float alpha) {
    if (!checkAlive("setAlpha")) return;
    if (auto* group = getCanvasGroup()) group->setAlpha(alpha);
    else if (auto* renderer = getCanvasRenderer()) renderer->setAlpha(alpha);
}

float Base::getAlpha() const {
    if (!checkAlive("getAlpha")) return 1.0f;
    if (auto* group = getCanvasGroup()) return group->getAlpha();
    if (auto* renderer = getCanvasRenderer()) return renderer->getAlpha();
    return 1.0f;
}

// Restarts from zero even while a timer runs, and the earlier run then gets no ended event. The
// fields are set before the events, so a handler that reads the timer finds it running. A time of
// 0 ends at the next onUpdate without an update event.
void Base::startTimer(float time, bool isSkipEvent) {
    if (!checkAlive("startTimer")) return;
    timerElapsedTime_ = 0.0f;
    timerRequiredTime_ = time;
    isTimerRunning_ = true;
    isSkipTimerEvent_ = isSkipEvent;
    onTimerStartedEvent(time);
    if (!isSkipEvent) raise(timerStartedEvent_, *this, timerRequiredTime_);
}

void Base::onUpdate(float deltaTime) {
    if (isTimerRunning_) {
        timerElapsedTime_ += deltaTime;
        if (timerElapsedTime_ >= timerRequiredTime_) {
            // Drops the overshoot: with 1.0 required, 0.9 elapsed and a step of 0.2, the sum of
            // 1.1 is stored as 1.0.
            timerElapsedTime_ = timerRequiredTime_;
            // Cleared before the events, so a handler can call startTimer again without the new
            // run being switched off.
            isTimerRunning_ = false;
            onTimerEndedEvent(timerRequiredTime_);
            if (!isSkipTimerEvent_) raise(timerEndedEvent_, *this, timerRequiredTime_);
        } else {
            onTimerUpdateEvent(timerElapsedTime_, timerRequiredTime_);
            if (!isSkipTimerEvent_) raise(timerUpdateEvent_, *this, timerElapsedTime_, timerRequiredTime_);
        }
    }
    // Comes after the timer, so when a timer handler calls hide, the object goes off in this same
    // update.
    if (isNeedDeactiveObject_) {
        isNeedDeactiveObject_ = false;
        setObjectActive(false);
    }
}

// Null also comes back, without a log, when a live element has no cached rectangle, so callers
// test the result.
Engine::UI::RectTransform* Base::liveRect(const char* operation) const {
    return checkAlive(operation) ? uiRectTransform_ : nullptr;
}

void Base::forceRebuildLayoutImmediate() {
    if (auto* rect = liveRect("forceRebuildLayoutImmediate")) Ext::forceRebuildLayoutImmediate(*rect);
}
void Base::setMinAnchor(Vector2 min) {
    if (auto* rect = liveRect("setMinAnchor")) rect->setAnchorMin(min);
}
void Base::setMaxAnchor(Vector2 max) {
    if (auto* rect = liveRect("setMaxAnchor")) rect->setAnchorMax(max);
}
void Base::setAnchors(Vector2 min, Vector2 max) {
    if (auto* rect = liveRect("setAnchors")) rect->setAnchors(min, max);
}
// The pair holds the minimum and maximum on one axis, not a point. With y anchors 0 and 1, a value
// of (0.2, 0.8) gives the minimum (0.2, 0) and the maximum (0.8, 1).
void Base::setXAnchor(Vector2 value) {
    if (auto* rect = liveRect("setXAnchor")) rect->setAnchors({value.x, rect->getAnchorMin().y}, {value.y, rect->getAnchorMax().y});
}
void Base::setYAnchor(Vector2 value) {
    if (auto* rect = liveRect("setYAnchor")) rect->setAnchors({rect->getAnchorMin().x, value.x}, {rect->getAnchorMax().x, value.y});
}
void Base::setPos(Vector2 pos) {
    if (auto* rect = liveRect("setPos")) Ext::setPos(*rect, pos);
}
Vector2 Base::getPos() const {
    auto* rect = liveRect("getPos");
    return rect ? Ext::getPos(*rect) : Vector2{};
}
void Base::setX(float x) {
    if (auto* rect = liveRect("setX")) Ext::setX(*rect, x);
}
float Base::getX() const {
    auto* rect = liveRect("getX");
    return rect ? Ext::getX(*rect) : 0.0f;
}
void Base::setY(float y) {
    if (auto* rect = liveRect("setY")) Ext::setY(*rect, y);
}
float Base::getY() const {
    auto* rect = liveRect("getY");
    return rect ? Ext::getY(*rect) : 0.0f;
}
void Base::move(Vector2 offset) {
    if (auto* rect = liveRect("move")) Ext::setPos(*rect, Ext::getPos(*rect) + offset);
}
void Base::setGlobalPos(Vector2 pos) {
    if (auto* rect = liveRect("setGlobalPos")) Ext::setGlobalPos(*rect, pos);
}
Vector2 Base::getGlobalPos() const {
    auto* rect = liveRect("getGlobalPos");
    return rect ? Ext::getGlobalPos(*rect) : Vector2{};
}
void Base::setGlobalX(float x) {
    if (auto* rect = liveRect("setGlobalX")) Ext::setGlobalX(*rect, x);
}
float Base::getGlobalX() const {
    auto* rect = liveRect("getGlobalX");
    return rect ? Ext::getGlobalX(*rect) : 0.0f;
}
void Base::setGlobalY(float y) {
    if (auto* rect = liveRect("setGlobalY")) Ext::setGlobalY(*rect, y);
}
float Base::getGlobalY() const {
    auto* rect = liveRect("getGlobalY");
    return rect ? Ext::getGlobalY(*rect) : 0.0f;
}
void Base::setSize(Vector2 size) {
    if (auto* rect = liveRect("setSize")) Ext::setSize(*rect, size);
}
void Base::setWidth(float width) {
    if (auto* rect = liveRect("setWidth")) Ext::setWidth(*rect, width);
}
void Base::setHeight(float height) {
    if (auto* rect = liveRect("setHeight")) Ext::setHeight(*rect, height);
}
// Reads the rectangle directly and not through the virtual getWidth and getHeight, so overriding
// those does not change this result.
Vector2 Base::getSize() const {
    auto* rect = liveRect("getSize");
    return rect ? Ext::getSize(*rect) : Vector2{};
}
float Base::getWidth() const {
    auto* rect = liveRect("getWidth");
    return rect ? Ext::getWidth(*rect) : 0.0f;
}
float Base::getHeight() const {
    auto* rect = liveRect("getHeight");
    return rect ? Ext::getHeight(*rect) : 0.0f;
}
void Base::setScale(float scale) {
    if (auto* rect = liveRect("setScale")) Ext::setScale(*rect, scale);
}
void Base::setScale(Vector2 scale) {
    if (auto* rect = liveRect("setScale")) Ext::setScale(*rect, scale);
}
void Base::setScale(float scaleX, float scaleY) {
    if (auto* rect = liveRect("setScale")) Ext::setScale(*rect, scaleX, scaleY);
}
void Base::setScaleX(float scale) {
    if (auto* rect = liveRect("setScaleX")) Ext::setScaleX(*rect, scale);
}
void Base::setScaleY(float scale) {
    if (auto* rect = liveRect("setScaleY")) Ext::setScaleY(*rect, scale);
}
// Without a rectangle the scale getters give 1, the neutral factor, where position and size
// getters give 0.
Vector2 Base::getScale() const {
    auto* rect = liveRect("getScale");
    return rect ? Ext::getScale(*rect) : Vector2{1.0f, 1.0f};
}
float Base::getScaleX() const {
    auto* rect = liveRect("getScaleX");
    return rect ? Ext::getScaleX(*rect) : 1.0f;
}
float Base::getScaleY() const {
    auto* rect = liveRect("getScaleY");
    return rect ? Ext::getScaleY(*rect) : 1.0f;
}

} // namespace Korvalin::Lumetria::Game::UI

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

void Base::onCreate() {
    reset();
    if (object()) name_ = object()->getName();
}

bool Base::checkAlive(const char* operation) const {
    auto owner = getObject();
    if (owner && !isDestroyed() && !owner->isDestroyed()) return true;
    // The object may be freed already: the name is the one it had when the element was made.
    Engine::Log::error(std::string("UI: ") + operation + " on destroyed element \"" + name_ + "\" refused");
    return false;
}

bool Base::isObjectActive() const { return object() && object()->isActiveSelf(); }

void Base::setObjectActive(bool isActive) {
    if (Engine::Object* owner = object()) {
        if (owner->isActiveSelf() != isActive) owner->setActive(isActive);
    }
}

Engine::UI::CanvasRenderer* Base::getCanvasRenderer() const {
    return uiRectTransform_ ? uiRectTransform_->parts().renderer : nullptr;
}

Engine::UI::CanvasGroup* Base::getCanvasGroup() const {
    return uiRectTransform_ ? uiRectTransform_->parts().group : nullptr;
}

void Base::raiseShowEvent() {
    raise(showEvent_, *this);
}

void Base::raiseHideEvent() {
    raise(hideEvent_, *this);
}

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
    isStartingVisibility_ = false;
}

void Base::show(bool isSkipVisibilityEvent) {
    if (!checkAlive("show")) return;
    if (visibilityState_ == VisibilityState::shown) return;
    isSkipVisibilityEvent_ = isSkipVisibilityEvent;
    visibilityState_ = VisibilityState::shown;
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

void Base::destroy(bool isSkipEvent) {
    if (!checkAlive("destroy")) return;
    onDestroyEvent();
    if (!isSkipEvent) raise(destroyEvent_, *this);
    if (auto owner = getObject()) Engine::Object::destroy(owner);
}

void Base::setAlpha(float alpha) {
    if (auto* group = getCanvasGroup()) group->setAlpha(alpha);
    else if (auto* renderer = getCanvasRenderer()) renderer->setAlpha(alpha);
}

float Base::getAlpha() const {
    if (auto* group = getCanvasGroup()) return group->getAlpha();
    if (auto* renderer = getCanvasRenderer()) return renderer->getAlpha();
    return 1.0f;
}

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
            timerElapsedTime_ = timerRequiredTime_;
            isTimerRunning_ = false;
            onTimerEndedEvent(timerRequiredTime_);
            if (!isSkipTimerEvent_) raise(timerEndedEvent_, *this, timerRequiredTime_);
        } else {
            onTimerUpdateEvent(timerElapsedTime_, timerRequiredTime_);
            if (!isSkipTimerEvent_) raise(timerUpdateEvent_, *this, timerElapsedTime_, timerRequiredTime_);
        }
    }
    if (isNeedDeactiveObject_) {
        isNeedDeactiveObject_ = false;
        setObjectActive(false);
    }
}

void Base::forceRebuildLayoutImmediate() { Ext::forceRebuildLayoutImmediate(*uiRectTransform_); }
void Base::setMinAnchor(Vector2 min) { uiRectTransform_->setAnchorMin(min); }
void Base::setMaxAnchor(Vector2 max) { uiRectTransform_->setAnchorMax(max); }
void Base::setAnchors(Vector2 min, Vector2 max) { uiRectTransform_->setAnchors(min, max); }
void Base::setXAnchor(Vector2 value) {
    uiRectTransform_->setAnchors({value.x, uiRectTransform_->getAnchorMin().y}, {value.y, uiRectTransform_->getAnchorMax().y});
}
void Base::setYAnchor(Vector2 value) {
    uiRectTransform_->setAnchors({uiRectTransform_->getAnchorMin().x, value.x}, {uiRectTransform_->getAnchorMax().x, value.y});
}
void Base::setPos(Vector2 pos) { Ext::setPos(*uiRectTransform_, pos); }
Vector2 Base::getPos() const { return Ext::getPos(*uiRectTransform_); }
void Base::setX(float x) { Ext::setX(*uiRectTransform_, x); }
float Base::getX() const { return Ext::getX(*uiRectTransform_); }
void Base::setY(float y) { Ext::setY(*uiRectTransform_, y); }
float Base::getY() const { return Ext::getY(*uiRectTransform_); }
void Base::move(Vector2 offset) { Ext::setPos(*uiRectTransform_, Ext::getPos(*uiRectTransform_) + offset); }
void Base::setGlobalPos(Vector2 pos) { Ext::setGlobalPos(*uiRectTransform_, pos); }
Vector2 Base::getGlobalPos() const { return Ext::getGlobalPos(*uiRectTransform_); }
void Base::setGlobalX(float x) { Ext::setGlobalX(*uiRectTransform_, x); }
float Base::getGlobalX() const { return Ext::getGlobalX(*uiRectTransform_); }
void Base::setGlobalY(float y) { Ext::setGlobalY(*uiRectTransform_, y); }
float Base::getGlobalY() const { return Ext::getGlobalY(*uiRectTransform_); }
void Base::setSize(Vector2 size) { Ext::setSize(*uiRectTransform_, size); }
void Base::setWidth(float width) { Ext::setWidth(*uiRectTransform_, width); }
void Base::setHeight(float height) { Ext::setHeight(*uiRectTransform_, height); }
Vector2 Base::getSize() const { return Ext::getSize(*uiRectTransform_); }
float Base::getWidth() const { return Ext::getWidth(*uiRectTransform_); }
float Base::getHeight() const { return Ext::getHeight(*uiRectTransform_); }
void Base::setScale(float scale) { Ext::setScale(*uiRectTransform_, scale); }
void Base::setScale(Vector2 scale) { Ext::setScale(*uiRectTransform_, scale); }
void Base::setScale(float scaleX, float scaleY) { Ext::setScale(*uiRectTransform_, scaleX, scaleY); }
void Base::setScaleX(float scale) { Ext::setScaleX(*uiRectTransform_, scale); }
void Base::setScaleY(float scale) { Ext::setScaleY(*uiRectTransform_, scale); }
Vector2 Base::getScale() const { return Ext::getScale(*uiRectTransform_); }
float Base::getScaleX() const { return Ext::getScaleX(*uiRectTransform_); }
float Base::getScaleY() const { return Ext::getScaleY(*uiRectTransform_); }

} // namespace Korvalin::Lumetria::Game::UI

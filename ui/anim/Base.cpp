/*
 * Drives a UI element by playing named animator clips and by running coded move, scale, alpha,
 * colour and shake effects beside them. Clip playback is split: playAnim picks the clip and
 * records its name and time, while anStarted, anEvent and anEnded update the visibility state and
 * raise callbacks. The coded effects advance in onUpdate, which strips last frame's offsets from
 * the position, steps what is running and writes the new sum back. A protected hook runs before
 * the matching outside callback, and the skip flags silence only the outside one. Until
 * initializationAnimationSystem has run, show and hide merely record the state that it will start
 * in.
 */
#include "ui/anim/Base.h"

#include "common/Random.h"
#include "data/extensions/RectTransformExtensions.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Settings.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Korvalin::Lumetria::Game::UI::Anim {

using Engine::Color;
using Engine::Vector2;
using Enums::UI::Anim::VisibilityState;
using Ext = Extensions::RectTransformExtensions;

namespace {

// Calls a copy, so a callback that replaces or clears itself does not destroy the closure
// that is running.
template <typename F, typename... Args>
void raise(const F& callback, Args&&... args) {
    // Calling an empty std::function throws std::bad_function_call, so an unset callback is passed
    // over here and callers need not test it.
    if (!callback) return;
    F running = callback;
    running(std::forward<Args>(args)...);
}

// These four names are keys the animation list has to supply for show, hide, showAnim and
// hideAnim; with a controller present, playAnim throws for a name that is not listed.
const std::string shownName = "Shown";
const std::string hiddenName = "Hidden";
const std::string showName = "Show";
const std::string hideName = "Hide";
// Stands in when animationName_ holds nothing, so the hooks can still be given a string reference.
const std::string noName;

// t is not clamped here: Tween::step clamps it before the call, and stepQuake caps its progress at
// 1.
float lerpValue(float a, float b, float t) { return a + (b - a) * t; }
Vector2 lerpValue(Vector2 a, Vector2 b, float t) { return {lerpValue(a.x, b.x, t), lerpValue(a.y, b.y, t)}; }
Color lerpValue(Color a, Color b, float t) { return Color::lerp(a, b, t); }

// Shortest angular distance in degrees, 0 to 180.
float angularDistance(float a, float b) {
    // Both angles must lie from 0 up to 360, as quakeAnim leaves them. For 350 and 10 the plain
    // difference is 340, so the way round through 0 gives 20.
    float d = std::fabs(a - b);
    return d > 180.0f ? 360.0f - d : d;
}

// Two distances this close are the same point of the circle, whatever the rounding.
constexpr float angleTolerance = 1e-3f;

// Carries over the two settings that the parent class takes in its own Settings type.
UI::Base::Settings baseSettings(const Base::Settings& settings) {
    UI::Base::Settings base;
    base.isSkipVisibilityEvent = settings.isSkipVisibilityEvent;
    base.isVisibilityEqualsActive = settings.isVisibilityEqualsActive;
    return base;
}

} // namespace

// Rewinds the tween and overwrites whatever it was doing. The value field is left alone;
// startTween sets it straight afterwards.
template <typename T>
void Base::Tween<T>::start(T saved, T required, float time, bool isSkip) {
    elapsedTime = 0.0f;
    requiredTime = time;
    progress = 0.0f;
    // A time of 0 or less ends at the next step, at the target.
    timeFactor = time > 0.0f ? 1.0f / time : 0.0f;
    isSkipEvent = isSkip;
    savedValue = saved;
    requiredValue = required;
    isAnimating = true;
}

template <typename T>
bool Base::Tween<T>::step(float deltaTime) {
    // The cap keeps a long last frame from reporting more elapsed time than the tween has; a
    // negative required time counts as 0.
    elapsedTime = std::min(elapsedTime + deltaTime, std::max(requiredTime, 0.0f));
    if (requiredTime > 0.0f) progress += deltaTime * timeFactor;
    else progress = 1.0f;
    bool isEnded = progress >= 1.0f;
    if (isEnded) {
        progress = 1.0f;
        isAnimating = false;
    }
    value = lerpValue(savedValue, requiredValue, std::clamp(progress, 0.0f, 1.0f));
    return isEnded;
}

// Nothing plays yet: the settings are only stored for initializationAnimationSystem. The parent is
// constructed first, so baseSettings reads the settings before the members move the list and the
// name out of them.
Base::Base(Settings settings)
    : UI::Base(baseSettings(settings)),
      animations_(std::move(settings.animations)),
      isScreenOffset_(settings.isScreenOffset),
      screenOffset_(settings.screenOffset),
      animVisibilityState_(settings.animVisibilityState),
      isOtherStartingAnimation_(settings.isOtherStartingAnimation),
      otherStartingAnimation_(std::move(settings.otherStartingAnimation)) {}

// Empties the per-name callback maps, so a callback registered through the setAnim...Event methods
// before this point is lost and has to be set after it.
void Base::onCreate() {
    UI::Base::onCreate();
    internalAnimations_.clear();
    animStartedEvents_.clear();
    animUpdateEvents_.clear();
    animSignalEvents_.clear();
    animEndedEvents_.clear();
}

std::string Base::describe() const {
    return "\"" + getElementName() + "\"";
}

// Uses the skip flag that an earlier show or hide may have left, so a silent request made before
// the start stays silent.
void Base::onStart() { initializationAnimationSystem(isSkipVisibilityEvent_); }

// Does its work once; later calls return at the first line. It turns the animation list into the
// lookup table used by playAnim and then plays the clip that matches the starting state.
void Base::initializationAnimationSystem(bool isSkipEvent) {
    if (isAnimationSystemInitialized_) return;
    // Set before the starting clip is played, so a show or hide called from here on goes through
    // playAnim instead of just recording a state.
    isAnimationSystemInitialized_ = true;
    if (!animator_ && object()) animator_ = object()->getComponent<Engine::Anim::Animator>().get();
    if (animator_) {
        for (const auto& desc : animations_) {
            Types::UI::Anim::InternalAnimDesc internal(*animator_, desc.clip, desc.time);
            // emplace refuses a key that is already there. Without the throw the second entry
            // would be dropped silently and its clip would not play under that name.
            if (!internalAnimations_.emplace(desc.name, internal).second) {
                throw std::invalid_argument("UI::Anim::Base: element " + describe() + " lists the animation \"" +
                                            desc.name + "\" twice");
            }
            // A clip missing from the controller is only logged, unlike a duplicate name, so the
            // remaining animations are still set up.
            if (animator_->hasController() && !animator_->getController()->findClip(desc.clip)) {
                Engine::Log::error("UI::Anim::Base: element " + describe() + ": the animation \"" + desc.name +
                                   "\" has no clip \"" + desc.clip + "\"");
            }
        }
    }
    // A custom starting animation takes precedence over the visibility state. Otherwise the state
    // picks the name, and showing or hiding plays the whole transition from position 0.
    const std::string* starting = &otherStartingAnimation_;
    if (!isOtherStartingAnimation_) {
        switch (animVisibilityState_) {
        case VisibilityState::shown: starting = &shownName; break;
        case VisibilityState::hidden: starting = &hiddenName; break;
        case VisibilityState::showing: starting = &showName; break;
        case VisibilityState::hiding: starting = &hideName; break;
        }
    }
    // Set before playAnim so that the hooks can tell the starting clip from later ones; anEnded
    // clears it.
    isStartingAnim_ = true;
    playAnim(*starting, 0.0f, isSkipEvent);
}

// One callback is kept per name, and setting it again replaces the earlier one. The names Shown,
// Hidden, Show and Hide are served by separate show and hide callbacks, so an entry stored under
// one of them in these maps is not called.
void Base::setAnimStartedEvent(const std::string& name, AnimStartedEvent callback) { animStartedEvents_[name] = std::move(callback); }
void Base::setAnimUpdateEvent(const std::string& name, AnimUpdateEvent callback) { animUpdateEvents_[name] = std::move(callback); }
void Base::setAnimSignalEvent(const std::string& name, AnimSignalEvent callback) { animSignalEvents_[name] = std::move(callback); }
void Base::setAnimEndedEvent(const std::string& name, AnimEndedEvent callback) { animEndedEvents_[name] = std::move(callback); }

// Holds in just the states where showAnim would not return early: a hide under way may be turned
// round, a show under way may not be restarted.
bool Base::checkShowAnimPossibility() const {
    return animVisibilityState_ == VisibilityState::hidden || animVisibilityState_ == VisibilityState::hiding;
}

// The counterpart for hideAnim: true while shown or still showing.
bool Base::checkHideAnimPossibility() const {
    return animVisibilityState_ == VisibilityState::shown || animVisibilityState_ == VisibilityState::showing;
}

// The list is read once, by initializationAnimationSystem. An animation added after that does not
// reach the lookup table, and playAnim throws for its name.
void Base::addAnimation(std::string name, std::string clip, float time) {
    animations_.push_back({std::move(name), std::move(clip), time});
}

// Without an animator or a controller this returns before touching any state, so no callback
// follows. Otherwise it records the name, skip flag and time that anStarted, stepNamedAnimation
// and anEnded later read. pos is the point of the clip to start from, 0 being its beginning.
void Base::playAnim(const std::string& name, float pos, bool isSkipEvent) {
    if (!checkAlive("playAnim")) return;
    if (!animator_ || !animator_->hasController()) return;
    if (isVisibilityEqualsActive_) {
        // A finished hide may have asked for the object to be deactivated. Playing anything, a
        // hide included, switches the object on and withdraws that request, or the clip would be
        // cut off.
        setObjectActive(true);
        isNeedDeactiveObject_ = false;
    }
    isSkipAnimationEvent_ = isSkipEvent;
    animationName_ = name;
    auto found = internalAnimations_.find(name);
    if (found == internalAnimations_.end()) {
        throw std::out_of_range("UI::Anim::Base: element " + describe() + " has no animation \"" + name + "\"");
    }
    animationElapsedTime_ = 0.0f;
    animationRequiredTime_ = found->second.getTime();
    found->second.setSpeed(*animator_);
    animator_->play(found->second.getHash(), 0, pos);
}

// speedInfo goes into both the time and the animator's speed, so the duration reported to
// callbacks comes from the same input as the playback.
void Base::playAnim(const std::string& name, Types::UI::Anim::SpeedInfo speedInfo, float pos, bool isSkipEvent) {
    if (!checkAlive("playAnim")) return;
    if (!animator_ || !animator_->hasController()) return;
    isSkipAnimationEvent_ = isSkipEvent;
    animationName_ = name;
    auto found = internalAnimations_.find(name);
    if (found == internalAnimations_.end()) {
        throw std::out_of_range("UI::Anim::Base: element " + describe() + " has no animation \"" + name + "\"");
    }
    animationElapsedTime_ = 0.0f;
    animationRequiredTime_ = found->second.getTime(speedInfo);
    found->second.setSpeed(*animator_, speedInfo);
    animator_->play(found->second.getHash(), 0, pos);
}

// Jumps to the shown state through its rest clip. Once the animation system is running,
// animVisibilityState_ changes only when that clip's end reaches anEnded; before that, the state
// is stored and onStart plays it.
void Base::show(bool isSkipEvent) {
    if (isHiddenImmediatelyAndForever_) return;
    if (!checkAlive("show")) return;
    if (isAnimationSystemInitialized_) {
        playAnim(shownName, 0.0f, isSkipEvent);
    } else {
        isSkipVisibilityEvent_ = isSkipEvent;
        animVisibilityState_ = VisibilityState::shown;
    }
}

// Works like show, with the hidden rest clip. The object is not switched off here: anEnded asks
// for that when visibility is tied to the active flag.
void Base::hide(bool isSkipEvent) {
    if (isHiddenImmediatelyAndForever_) return;
    if (!checkAlive("hide")) return;
    if (isAnimationSystemInitialized_) {
        playAnim(hiddenName, 0.0f, isSkipEvent);
    } else {
        isSkipVisibilityEvent_ = isSkipEvent;
        animVisibilityState_ = VisibilityState::hidden;
    }
}

// Does nothing when already shown or showing, so repeated calls do not restart the clip. A hide
// that has played 0.3 of its length makes the show start at 0.7, which avoids a visible jump if
// the two clips mirror each other.
void Base::showAnim(bool isSkipAnimationEvent) {
    if (!checkAlive("showAnim")) return;
    if (animVisibilityState_ == VisibilityState::shown || animVisibilityState_ == VisibilityState::showing) return;
    // From a hide under way, the show takes over at the mirrored point.
    float pos = animVisibilityState_ == VisibilityState::hiding && animator_ ? 1.0f - animator_->getNormalizedTime(0) : 0.0f;
    // Changed only after pos is worked out, because pos depends on whether a hide was under way.
    animVisibilityState_ = VisibilityState::showing;
    playAnim(showName, pos, isSkipAnimationEvent);
}

void Base::showAnim(Types::UI::Anim::SpeedInfo speedInfo, bool isSkipAnimationEvent) {
    if (!checkAlive("showAnim")) return;
    if (animVisibilityState_ == VisibilityState::shown || animVisibilityState_ == VisibilityState::showing) return;
    float pos = animVisibilityState_ == VisibilityState::hiding && animator_ ? 1.0f - animator_->getNormalizedTime(0) : 0.0f;
    animVisibilityState_ = VisibilityState::showing;
    playAnim(showName, speedInfo, pos, isSkipAnimationEvent);
}

// The mirror of showAnim: a show interrupted at 0.25 gives a hide that starts at 0.75, and a call
// while hidden or hiding is ignored.
void Base::hideAnim(bool isSkipAnimationEvent) {
    if (!checkAlive("hideAnim")) return;
    if (animVisibilityState_ == VisibilityState::hidden || animVisibilityState_ == VisibilityState::hiding) return;
    float pos = animVisibilityState_ == VisibilityState::showing && animator_ ? 1.0f - animator_->getNormalizedTime(0) : 0.0f;
    animVisibilityState_ = VisibilityState::hiding;
    playAnim(hideName, pos, isSkipAnimationEvent);
}

void Base::hideAnim(Types::UI::Anim::SpeedInfo speedInfo, bool isSkipAnimationEvent) {
    if (!checkAlive("hideAnim")) return;
    if (animVisibilityState_ == VisibilityState::hidden || animVisibilityState_ == VisibilityState::hiding) return;
    float pos = animVisibilityState_ == VisibilityState::showing && animator_ ? 1.0f - animator_->getNormalizedTime(0) : 0.0f;
    animVisibilityState_ = VisibilityState::hiding;
    playAnim(hideName, speedInfo, pos, isSkipAnimationEvent);
}

// Sets both visibility states by hand, since no clip plays whose end would set them, and raises no
// hide callback. From then on show and hide return at their first line.
void Base::hideImmediatelyAndForever() {
    if (!checkAlive("hideImmediatelyAndForever")) return;
    isHiddenImmediatelyAndForever_ = true;
    visibilityState_ = Enums::UI::VisibilityState::hidden;
    isSkipVisibilityEvent_ = false;
    animVisibilityState_ = VisibilityState::hidden;
    isNeedDeactiveObject_ = false;
    setObjectActive(false);
}

// Marks the clip as running, which lets stepNamedAnimation count its time. visibilityState_
// becomes shown as soon as a show begins, while a hide leaves it alone until anEnded, so an
// element that is still fading or sliding out counts as shown. The rest clips Shown and Hidden
// report a time of 0.
void Base::anStarted() {
    isAnimating_ = true;
    const std::string& name = animationName_ ? *animationName_ : noName;
    onAnimStartedEvent(name, animationRequiredTime_, isStartingAnim_);
    bool isCallback = !isSkipAnimationEvent_ && animationName_.has_value();
    if (name == shownName) {
        visibilityState_ = Enums::UI::VisibilityState::shown;
        if (isCallback) raise(showAnimStartedEvent_, *this, name, 0.0f);
    } else if (name == showName) {
        visibilityState_ = Enums::UI::VisibilityState::shown;
        if (isCallback) raise(showAnimStartedEvent_, *this, name, animationRequiredTime_);
    } else if (name == hiddenName) {
        if (isCallback) raise(hideAnimStartedEvent_, *this, name, 0.0f);
    } else if (name == hideName) {
        if (isCallback) raise(hideAnimStartedEvent_, *this, name, animationRequiredTime_);
    } else if (isCallback) {
        auto found = animStartedEvents_.find(name);
        if (found != animStartedEvents_.end() && found->second) raise(found->second, *this, name, animationRequiredTime_);
    }
}

// Passes a signal from inside a clip on to the hook and then to the callback for the playing name.
// The rest clips have no outside signal callback, and a signal that arrives when no name is set
// reaches the hook alone.
void Base::anEvent(const std::string& eventName) {
    const std::string& name = animationName_ ? *animationName_ : noName;
    onAnimSignalEvent(name, eventName, animationElapsedTime_, animationRequiredTime_, isStartingAnim_);
    if (isSkipAnimationEvent_ || !animationName_) return;
    const AnimSignalEvent* callback = nullptr;
    if (name == shownName || name == hiddenName) return;
    if (name == showName) callback = &showAnimSignalEvent_;
    else if (name == hideName) callback = &hideAnimSignalEvent_;
    else if (auto found = animSignalEvents_.find(name); found != animSignalEvents_.end()) callback = &found->second;
    if (callback && *callback) (*callback)(*this, name, eventName, animationElapsedTime_, animationRequiredTime_);
}

// Settles the final state, then tells the hook, then the outside callbacks. The name is taken into
// a local and the playing state cleared first, so an animation started from a hook or callback is
// not wiped when this method goes on.
void Base::anEnded() {
    std::optional<std::string> name = std::move(animationName_);
    bool wasStarting = isStartingAnim_;
    isAnimating_ = false;
    // Moving out of an optional leaves it engaged with a moved-from string, so it has to be reset
    // for a second end signal to be recognised.
    animationName_.reset();
    isStartingAnim_ = false;
    if (!name) {
        // A second end signal: nothing is playing any more.
        onAnimEndedEvent(noName, animationRequiredTime_, wasStarting);
        return;
    }
    bool isShow = *name == shownName || *name == showName;
    bool isHide = *name == hiddenName || *name == hideName;
    if (isShow) {
        animVisibilityState_ = VisibilityState::shown;
    } else if (isHide) {
        visibilityState_ = Enums::UI::VisibilityState::hidden;
        animVisibilityState_ = VisibilityState::hidden;
        // Only a request is made here, so the hide callbacks further down are not preceded by a
        // deactivation from this method.
        if (isVisibilityEqualsActive_) isNeedDeactiveObject_ = true;
    }
    onAnimEndedEvent(*name, animationRequiredTime_, wasStarting);
    if (isSkipAnimationEvent_) return;
    bool isRest = *name == shownName || *name == hiddenName;
    float reported = isRest ? 0.0f : animationRequiredTime_;
    if (isShow) {
        // The general show event comes before the callback of the animation itself; hiding keeps
        // the same order.
        raiseShowEvent();
        raise(showAnimEndedEvent_, *this, *name, reported);
    } else if (isHide) {
        raiseHideEvent();
        raise(hideAnimEndedEvent_, *this, *name, reported);
    } else if (auto found = animEndedEvents_.find(*name); found != animEndedEvents_.end() && found->second) {
        raise(found->second, *this, *name, animationRequiredTime_);
    }
}

// The offset is counted in whole screens: with a screen 1920 wide, an x of 1 places the element at
// global x 1920. onUpdate applies it.
void Base::setScreenOffset(bool isScreenOffset, Vector2 screenOffset) {
    isScreenOffset_ = isScreenOffset;
    screenOffset_ = screenOffset;
}

// Rebuilds the position each frame from a base plus the offsets of the clip, the move and the
// shake. Because the base is read back from the element, a position change made elsewhere between
// frames is kept.
void Base::onUpdate(float deltaTime) {
    UI::Base::onUpdate(deltaTime);
    if (!uiRectTransform_) return;
    // At rest nothing steps and no offset changed: writing the position back would only round it.
    const bool isNamedStepping = isAnimating_ && animationElapsedTime_ < animationRequiredTime_;
    // The animator's offset is compared as well, because a clip can move the element while no
    // coded effect is running.
    if (!isNamedStepping && !move_.isAnimating && !scale_.isAnimating && !alpha_.isAnimating && !isQuakeAnimating_ &&
        !color_.isAnimating && !isScreenOffset_ && (!animator_ || animator_->getOffset() == animOffset_)) {
        return;
    }
    // The base is read in the space it is written back in, even if a callback of this frame
    // switches the space of the move.
    bool isGlobal = isMoveGlobal_;
    Vector2 current = isGlobal ? Ext::getGlobalPos(*uiRectTransform_) : Ext::getPos(*uiRectTransform_);
    // Takes out what the last frame added. At x 100 with a move value of 30 the base is 70; if the
    // move then steps to 35, x 105 is written. Without the subtraction the offsets would pile up
    // frame after frame.
    Vector2 base = current - (animOffset_ + move_.value + quakeOffset_);

    stepNamedAnimation(deltaTime);
    if (move_.isAnimating) stepMove(deltaTime, base);
    if (scale_.isAnimating) stepScale(deltaTime);
    if (alpha_.isAnimating) stepAlpha(deltaTime);
    if (isQuakeAnimating_) stepQuake(deltaTime);
    if (color_.isAnimating) stepColor(deltaTime);

    // Stored after the steps and used for the sum below, so the next frame subtracts the same
    // amount that this one adds.
    if (animator_) animOffset_ = animator_->getOffset();
    // A screen offset replaces the computed position altogether. The effects have still been
    // stepped, so their times run on and their callbacks are raised.
    if (isScreenOffset_) {
        const Engine::Settings& settings = Engine::Settings::get();
        Ext::setGlobalPos(*uiRectTransform_, {screenOffset_.x * static_cast<float>(settings.screenWidth),
                                              screenOffset_.y * static_cast<float>(settings.screenHeight)});
        return;
    }
    Vector2 position = base + animOffset_ + move_.value + quakeOffset_;
    if (isGlobal) Ext::setGlobalPos(*uiRectTransform_, position);
    else Ext::setPos(*uiRectTransform_, position);
}

// Reports the progress of the playing clip. With a required time of 0.25 and frames of 0.1,
// updates come at 0.1 and 0.2; the third frame holds at 0.25 and reports none. A clip with a time
// of 0 gets no updates.
void Base::stepNamedAnimation(float deltaTime) {
    if (!isAnimating_) return;
    if (animationElapsedTime_ >= animationRequiredTime_) return;
    animationElapsedTime_ += deltaTime;
    // Held at the end: the end itself comes from the clip's signal.
    if (animationElapsedTime_ >= animationRequiredTime_) {
        animationElapsedTime_ = animationRequiredTime_;
        return;
    }
    const std::string& name = animationName_ ? *animationName_ : noName;
    onAnimUpdateEvent(name, animationElapsedTime_, animationRequiredTime_, isStartingAnim_);
    if (isSkipAnimationEvent_ || !animationName_ || name == shownName || name == hiddenName) return;
    const AnimUpdateEvent* callback = nullptr;
    if (name == showName) callback = &showAnimUpdateEvent_;
    else if (name == hideName) callback = &hideAnimUpdateEvent_;
    else if (auto found = animUpdateEvents_.find(name); found != animUpdateEvents_.end()) callback = &found->second;
    if (callback && *callback) (*callback)(*this, name, animationElapsedTime_, animationRequiredTime_);
}

// Common start for move, scale, alpha and colour. The tween is fully set up before the hook and
// the callback run, so both can already read its state.
template <typename T>
void Base::startTween(Tween<T>& tween, T saved, T required, float time, bool isSkipEvent,
                      typename Tween<T>::StartedHook startedHook) {
    tween.start(saved, required, time, isSkipEvent);
    // Shows the starting value until the first step. For a move taken over in mid-course it equals
    // the present offset, so the subtraction in onUpdate still matches what was written.
    tween.value = saved;
    (this->*startedHook)(saved, required, time);
    if (!isSkipEvent) raise(tween.startedEvent, *this, saved, required, time);
}

// A step raises either an update or an end, not both: the step that reaches the target reports
// only the end, so code that applies values in the update hook has to handle the final value in
// the ended hook.
template <typename T>
void Base::reportStep(const Tween<T>& tween, bool isEnded, typename Tween<T>::UpdateHook updateHook,
                      typename Tween<T>::EndedHook endedHook) {
    if (isEnded) {
        (this->*endedHook)(tween.savedValue, tween.requiredValue, tween.requiredTime);
        if (!tween.isSkipEvent) raise(tween.endedEvent, *this, tween.savedValue, tween.requiredValue, tween.requiredTime);
        return;
    }
    (this->*updateHook)(tween.savedValue, tween.value, tween.requiredValue, tween.elapsedTime, tween.requiredTime);
    if (!tween.isSkipEvent && tween.updateEvent) {
        tween.updateEvent(*this, tween.savedValue, tween.value, tween.requiredValue, tween.elapsedTime, tween.requiredTime);
    }
}

// base is a reference because a finished move is folded into it: base 70 with a move of 30 becomes
// base 100 with a move of 0, the same place on screen. That happens before the report, so a move
// started by an ended callback begins from zero.
void Base::stepMove(float deltaTime, Vector2& base) {
    const bool isEnded = move_.step(deltaTime);
    if (isEnded) {
        // The finished move becomes part of the base.
        base += move_.value;
        move_.value = {};
    }
    reportStep(move_, isEnded, &Base::onMoveAnimUpdateEvent, &Base::onMoveAnimEndedEvent);
}

// The new scale is applied before the report, so hooks and callbacks already see it on the
// element.
void Base::stepScale(float deltaTime) {
    const bool isEnded = scale_.step(deltaTime);
    setScale(scale_.value);
    reportStep(scale_, isEnded, &Base::onScaleAnimUpdateEvent, &Base::onScaleAnimEndedEvent);
}

void Base::stepAlpha(float deltaTime) {
    const bool isEnded = alpha_.step(deltaTime);
    setAlpha(alpha_.value);
    reportStep(alpha_, isEnded, &Base::onAlphaAnimUpdateEvent, &Base::onAlphaAnimEndedEvent);
}

// Unlike scale and alpha, the colour is not applied to anything here. It is only handed to the
// hooks and callbacks, which have to put it to use.
void Base::stepColor(float deltaTime) {
    const bool isEnded = color_.step(deltaTime);
    reportStep(color_, isEnded, &Base::onColorAnimUpdateEvent, &Base::onColorAnimEndedEvent);
}

// The offset is relative to where the element stands, whereas scaleAnim and alphaAnim take final
// values. If a move has reached 40 and a new one of 50 is started, it runs from 40 to 90.
void Base::startMove(Vector2 offset, float time, bool isSkipEvent, bool isGlobal) {
    if (!checkAlive(isGlobal ? "globalMoveAnim" : "moveAnim")) return;
    Vector2 saved{};
    Vector2 target = offset;
    // A new move runs from where the running one got to, its offset on top.
    if (move_.isAnimating) {
        saved = move_.value;
        target = offset + move_.value;
    }
    isMoveGlobal_ = isGlobal;
    startTween(move_, saved, target, time, isSkipEvent, &Base::onMoveAnimStartedEvent);
}

void Base::moveAnim(Vector2 offset, float time, bool isSkipEvent) { startMove(offset, time, isSkipEvent, false); }
void Base::globalMoveAnim(Vector2 offset, float time, bool isSkipEvent) { startMove(offset, time, isSkipEvent, true); }

// Starts from the running tween's value or, at rest, from the element's own scale, so an
// interruption causes no jump. alphaAnim does the same.
void Base::scaleAnim(Vector2 scale, float time, bool isSkipEvent) {
    if (!checkAlive("scaleAnim")) return;
    startTween(scale_, scale_.isAnimating ? scale_.value : getScale(), scale, time, isSkipEvent, &Base::onScaleAnimStartedEvent);
}

void Base::alphaAnim(float alpha, float time, bool isSkipEvent) {
    if (!checkAlive("alphaAnim")) return;
    startTween(alpha_, alpha_.isAnimating ? alpha_.value : getAlpha(), alpha, time, isSkipEvent, &Base::onAlphaAnimStartedEvent);
}

void Base::colorAnim(Color from, Color to, float time, bool isSkipEvent) {
    if (!checkAlive("colorAnim")) return;
    // A running change goes on from its current colour.
    startTween(color_, color_.isAnimating ? color_.value : from, to, time, isSkipEvent, &Base::onColorAnimStartedEvent);
}

void Base::quakeAnim(const Types::UI::Anim::QuakeParameters& parameters, bool isSkipEvent) {
    quakeAnim(parameters.pointsCount, parameters.length, parameters.pointTime, parameters.totalTime, isSkipEvent);
}

// Shakes the element between points spread evenly on a circle of radius length. The first leg runs
// from the centre to a point, the following ones from point to point, and the last one back to the
// centre.
void Base::quakeAnim(int pointsCount, float length, float pointTime, float totalTime, bool isSkipEvent) {
    if (!checkAlive("quakeAnim")) return;
    // The next point must differ from the current one, hence at least 2. A total below one point
    // time would round to 0 legs, a count that stepQuake, counting up from 1, would not meet, so
    // the shake would not end. The negated comparisons also reject NaN.
    if (pointsCount < 2 || !(pointTime > 0.0f) || !(totalTime >= pointTime)) {
        Engine::Log::error("UI::Anim::Base: the shake of element " + describe() + " needs at least 2 points, a point time above 0 and a total time of at least one point time (got " +
                           std::to_string(pointsCount) + " points, " + std::to_string(pointTime) + " s a point, " +
                           std::to_string(totalTime) + " s in all)");
        return;
    }
    isSkipQuakeEvent_ = isSkipEvent;
    // A random turn of the whole circle, so that shakes with equal parameters do not all use the
    // same directions.
    float start = static_cast<float>(Korvalin::Common::Random::getInt(0, 360));
    auto count = static_cast<std::size_t>(pointsCount);
    quakeTotalAnglesDescs_.clear();
    quakeTotalAnglesDescs_.reserve(count);
    quakeRemainingAnglesDescs_.clear();
    quakeRemainingAnglesDescs_.reserve(count);
    quakePointsDescs_.clear();
    quakePointsDescs_.reserve(count);
    for (int i = 0; i < pointsCount; ++i) {
        // With 4 points and a start of 300, the second point comes to 90 + 300 = 390 and is
        // wrapped to 30. angularDistance relies on this range.
        float angle = 360.0f / static_cast<float>(pointsCount) * static_cast<float>(i) + start;
        while (angle >= 360.0f) angle -= 360.0f;
        // Sine goes to x and cosine to y, so angle 0 lies on the positive y axis.
        float radians = angle * std::numbers::pi_v<float> / 180.0f;
        QuakeAngleDesc desc{i, angle, {std::sin(radians) * length, std::cos(radians) * length}};
        quakeTotalAnglesDescs_.push_back(desc);
        quakeRemainingAnglesDescs_.push_back(desc);
    }
    quakeCurrentProcessedPointsCount_ = 0;
    quakeRequiredPointTime_ = pointTime;
    // Only whole point times are used: a total of 1.0 with 0.3 a point gives 3 of them, and the
    // shake is reported as 0.9 long. The two half legs at the start and the end together make up
    // one point time.
    quakeRequiredProcessedPointsCount_ = static_cast<int>(std::floor(totalTime / pointTime));
    quakeElapsedTime_ = 0.0f;
    quakeRequiredTime_ = pointTime * static_cast<float>(quakeRequiredProcessedPointsCount_);
    if (isQuakeAnimating_) {
        // Carry on from where the running shake is, towards a point of the new circle.
        quakeSavedOffset_ = quakeOffset_;
        quakeProgress_ = 0.0f;
        if (quakeActiveIndex_ >= 0 && quakeActiveIndex_ < pointsCount) {
            // The active index is withheld from the new list so the next pick cannot be that same
            // index. It is sure to be found, since the list was just filled with every index below
            // pointsCount.
            auto position = std::find_if(quakeRemainingAnglesDescs_.begin(), quakeRemainingAnglesDescs_.end(),
                                         [&](const QuakeAngleDesc& d) { return d.index == quakeActiveIndex_; });
            quakeRemainingAnglesDescs_.erase(position);
        } else {
            // The running point is not on the smaller circle: start fresh from here.
            quakeActiveIndex_ = -1;
        }
    }
    chooseNextQuakePoint(isQuakeAnimating_ ? quakeOffset_ : Vector2{});
    // Set after the choice above, which needs to know whether a shake was already running.
    isQuakeAnimating_ = true;
    onQuakeAnimStartedEvent(quakeRequiredTime_);
    if (!isSkipEvent) raise(quakeStartedEvent_, *this, quakeRequiredTime_);
}

// Takes a position in the remaining list, not a circle index. The entry is copied first, because
// erasing shifts the later entries and a reference would then show another point or none.
void Base::takeQuakePoint(std::size_t remainingPosition) {
    const QuakeAngleDesc point = quakeRemainingAnglesDescs_[remainingPosition];
    quakeRemainingAnglesDescs_.erase(quakeRemainingAnglesDescs_.begin() + static_cast<std::ptrdiff_t>(remainingPosition));
    quakeActiveIndex_ = point.index;
    quakeRequiredOffset_ = point.offset;
}

// legStart matters only for a first leg; on later legs the caller has already set the saved
// offset.
void Base::chooseNextQuakePoint(Vector2 legStart) {
    if (quakeActiveIndex_ < 0) {
        int size = static_cast<int>(quakeRemainingAnglesDescs_.size());
        takeQuakePoint(static_cast<std::size_t>(Korvalin::Common::Random::getInt(0, size)));
        quakeSavedOffset_ = legStart;
        quakeStage_ = QuakeStage::begin;
        // The way from the centre to the circle is one radius, while a leg across it can be two,
        // so the first leg gets half the point time.
        quakeTimeFactor_ = 1.0f / (quakeRequiredPointTime_ * 0.5f);
        return;
    }
    // Once every point has been used, a new round begins without the current one, so no leg leads
    // to the point it starts from. With at least 2 points the list cannot stay empty.
    if (quakeRemainingAnglesDescs_.empty()) {
        for (const auto& desc : quakeTotalAnglesDescs_) {
            if (desc.index != quakeActiveIndex_) quakeRemainingAnglesDescs_.push_back(desc);
        }
    }
    // Works as a direct lookup because each point is stored in the full list at the position given
    // by its index.
    float currentAngle = quakeTotalAnglesDescs_[static_cast<std::size_t>(quakeActiveIndex_)].angle;
    quakePointsDescs_.clear();
    for (std::size_t i = 0; i < quakeRemainingAnglesDescs_.size(); ++i) {
        // The index stored here is a position in the remaining list, which takeQuakePoint expects,
        // not the point's number on the circle.
        quakePointsDescs_.push_back({static_cast<int>(i), angularDistance(currentAngle, quakeRemainingAnglesDescs_[i].angle)});
    }
    // Farthest first; equal distances keep the circle's order.
    std::sort(quakePointsDescs_.begin(), quakePointsDescs_.end(), [](const QuakePointDesc& a, const QuakePointDesc& b) {
        if (std::fabs(a.angle - b.angle) > angleTolerance) return a.angle > b.angle;
        return a.index < b.index;
    });
    // Counts the points that share the greatest distance. With 5 points and all the others
    // remaining, the distances are 72, 144, 144 and 72, so two tie and one is drawn at random.
    // With 4 points the opposite one, at 180, stands alone.
    int ties = 1;
    while (ties < static_cast<int>(quakePointsDescs_.size()) &&
           std::fabs(quakePointsDescs_[static_cast<std::size_t>(ties)].angle - quakePointsDescs_[0].angle) <= angleTolerance) {
        ++ties;
    }
    // One farthest point leaves no choice to draw.
    int pick = ties > 1 ? Korvalin::Common::Random::getInt(0, ties) : 0;
    takeQuakePoint(static_cast<std::size_t>(quakePointsDescs_[static_cast<std::size_t>(pick)].index));
}

// Moves along the current leg and, when it is done, sets up the next according to the stage. For 3
// point times the legs last 0.5, 1, 1 and 0.5 of a point time, 3 in all.
void Base::stepQuake(float deltaTime) {
    quakeElapsedTime_ = std::min(quakeElapsedTime_ + deltaTime, quakeRequiredTime_);
    quakeProgress_ = std::min(quakeProgress_ + deltaTime * quakeTimeFactor_, 1.0f);
    quakeOffset_ = lerpValue(quakeSavedOffset_, quakeRequiredOffset_, quakeProgress_);
    if (quakeProgress_ >= 1.0f) {
        // Progress beyond the end of a leg is dropped, not carried over, so legs stretch to whole
        // frames and the shake can outlast its nominal time; the cap above keeps the reported
        // elapsed time within it.
        quakeProgress_ = 0.0f;
        ++quakeCurrentProcessedPointsCount_;
        bool isLast = quakeCurrentProcessedPointsCount_ == quakeRequiredProcessedPointsCount_;
        switch (quakeStage_) {
        case QuakeStage::begin:
            quakeSavedOffset_ = quakeOffset_;
            // With a single point time the shake goes out and straight back. The time factor of
            // the first half leg is kept, so the return takes half a point time too.
            if (isLast) {
                quakeRequiredOffset_ = {};
                quakeStage_ = QuakeStage::end;
            } else {
                chooseNextQuakePoint(quakeOffset_);
                quakeStage_ = QuakeStage::work;
                quakeTimeFactor_ = 1.0f / quakeRequiredPointTime_;
            }
            break;
        case QuakeStage::work:
            quakeSavedOffset_ = quakeOffset_;
            if (!isLast) {
                chooseNextQuakePoint(quakeOffset_);
            } else {
                quakeRequiredOffset_ = {};
                quakeStage_ = QuakeStage::end;
                quakeTimeFactor_ = 1.0f / (quakeRequiredPointTime_ * 0.5f);
            }
            break;
        case QuakeStage::end:
            // Everything is reset before the end is reported, so a shake started from the hook or
            // callback begins afresh at the centre. The return skips the update report for this
            // step.
            isQuakeAnimating_ = false;
            quakeOffset_ = {};
            quakeActiveIndex_ = -1;
            onQuakeAnimEndedEvent(quakeRequiredTime_);
            if (!isSkipQuakeEvent_) raise(quakeEndedEvent_, *this, quakeRequiredTime_);
            return;
        }
    }
    onQuakeAnimUpdateEvent(quakeOffset_, quakeElapsedTime_, quakeRequiredTime_);
    if (!isSkipQuakeEvent_) raise(quakeUpdateEvent_, *this, quakeOffset_, quakeElapsedTime_, quakeRequiredTime_);
}

// The hooks do nothing by default, so a subclass overrides only those it needs.
void Base::onAnimStartedEvent(const std::string&, float, bool) {}
void Base::onAnimUpdateEvent(const std::string&, float, float, bool) {}
void Base::onAnimSignalEvent(const std::string&, const std::string&, float, float, bool) {}
void Base::onAnimEndedEvent(const std::string&, float, bool) {}
void Base::onMoveAnimStartedEvent(Vector2, Vector2, float) {}
void Base::onMoveAnimUpdateEvent(Vector2, Vector2, Vector2, float, float) {}
void Base::onMoveAnimEndedEvent(Vector2, Vector2, float) {}
void Base::onScaleAnimStartedEvent(Vector2, Vector2, float) {}
void Base::onScaleAnimUpdateEvent(Vector2, Vector2, Vector2, float, float) {}
void Base::onScaleAnimEndedEvent(Vector2, Vector2, float) {}
void Base::onAlphaAnimStartedEvent(float, float, float) {}
void Base::onAlphaAnimUpdateEvent(float, float, float, float, float) {}
void Base::onAlphaAnimEndedEvent(float, float, float) {}
void Base::onQuakeAnimStartedEvent(float) {}
void Base::onQuakeAnimUpdateEvent(Vector2, float, float) {}
void Base::onQuakeAnimEndedEvent(float) {}
void Base::onColorAnimStartedEvent(Color, Color, float) {}
void Base::onColorAnimUpdateEvent(Color, Color, Color, float, float) {}
void Base::onColorAnimEndedEvent(Color, Color, float) {}

} // namespace Korvalin::Lumetria::Game::UI::Anim

/*
 * Lets one screen element run a named clip on its animator and several code-driven values at the
 * same time, and tells subclasses and outside listeners how each is going. Settings go in at
 * construction, the animation table is built from them, and from then on the frame time that
 * enters through onUpdate feeds the step methods. Subclasses listen by overriding the protected
 * hooks, others by filling the callback slots, which hold one function apiece. The clip, the
 * tweens and the shake have separate clocks and skip flags, so one can end or run silently while
 * the others go on.
 */
#pragma once

#include "data/enums/ui/anim/VisibilityState.h"
#include "data/types/ui/anim/AnimDesc.h"
#include "data/types/ui/anim/InternalAnimDesc.h"
#include "data/types/ui/anim/QuakeParameters.h"
#include "data/types/ui/anim/SpeedInfo.h"
#include "engine/anim/ClipSignalReceiver.h"
#include "ui/Base.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine::Anim {
class Animator;
}

namespace Korvalin::Lumetria::Game::UI::Anim {

// The animated screen element: plays its named animations on the object's animator (the
// rest states "Shown" and "Hidden", the transitions "Show" and "Hide", and its own), hears
// the clips' signals, and runs five code-driven value animations (move, scale, alpha, shake,
// colour). Its position is rebuilt every frame from a base and the offsets of the animator,
// the move and the shake, so they add up and an outside move just moves the base.
class Base : public UI::Base, public Engine::Anim::ClipSignalReceiver {
public:
    using AnimStartedEvent = std::function<void(Base&, const std::string& animationName, float requiredTime)>;
    using AnimUpdateEvent =
        std::function<void(Base&, const std::string& animationName, float elapsedTime, float requiredTime)>;
    using AnimSignalEvent = std::function<void(Base&, const std::string& animationName, const std::string& eventName,
                                               float elapsedTime, float requiredTime)>;
    using AnimEndedEvent = std::function<void(Base&, const std::string& animationName, float requiredTime)>;

    using MoveAnimStartedEvent = std::function<void(Base&, Engine::Vector2 savedOffset, Engine::Vector2 requiredOffset, float requiredTime)>;
    using MoveAnimUpdateEvent = std::function<void(Base&, Engine::Vector2 savedOffset, Engine::Vector2 currentOffset,
                                                   Engine::Vector2 requiredOffset, float elapsedTime, float requiredTime)>;
    using MoveAnimEndedEvent = MoveAnimStartedEvent;
    using ScaleAnimStartedEvent = std::function<void(Base&, Engine::Vector2 savedScale, Engine::Vector2 requiredScale, float requiredTime)>;
    using ScaleAnimUpdateEvent = std::function<void(Base&, Engine::Vector2 savedScale, Engine::Vector2 currentScale,
                                                    Engine::Vector2 requiredScale, float elapsedTime, float requiredTime)>;
    using ScaleAnimEndedEvent = ScaleAnimStartedEvent;
    using AlphaAnimStartedEvent = std::function<void(Base&, float savedAlpha, float requiredAlpha, float requiredTime)>;
    using AlphaAnimUpdateEvent = std::function<void(Base&, float savedAlpha, float currentAlpha, float requiredAlpha,
                                                    float elapsedTime, float requiredTime)>;
    using AlphaAnimEndedEvent = AlphaAnimStartedEvent;
    using QuakeAnimStartedEvent = std::function<void(Base&, float requiredTime)>;
    using QuakeAnimUpdateEvent = std::function<void(Base&, Engine::Vector2 offset, float elapsedTime, float requiredTime)>;
    using QuakeAnimEndedEvent = QuakeAnimStartedEvent;
    using ColorAnimStartedEvent = std::function<void(Base&, Engine::Color savedColor, Engine::Color requiredColor, float requiredTime)>;
    using ColorAnimUpdateEvent = std::function<void(Base&, Engine::Color savedColor, Engine::Color currentColor,
                                                    Engine::Color requiredColor, float elapsedTime, float requiredTime)>;
    using ColorAnimEndedEvent = ColorAnimStartedEvent;

    enum class QuakeStage : std::uint8_t { begin = 0, work = 1, end = 2 };
    // One direction of a shake with the offset that goes with it. The index travels with the
    // entry, so it does not depend on the place the entry has in a list.
    struct QuakeAngleDesc {
        int index = 0;
        float angle = 0.0f;
        Engine::Vector2 offset;
    };
    // Carries the same index and angle as QuakeAngleDesc but no offset, so a list of these does
    // not give positions by itself.
    struct QuakePointDesc {
        int index = 0;
        float angle = 0.0f;
    };

    // What the scene object sets on the element before its creation step.
    struct Settings {
        std::vector<Types::UI::Anim::AnimDesc> animations;
        Enums::UI::Anim::VisibilityState animVisibilityState = Enums::UI::Anim::VisibilityState::shown;
        // The flag stands apart from the name below, so the choice of another starting animation
        // is not read out of the text.
        bool isOtherStartingAnimation = false;
        std::string otherStartingAnimation;
        // A flag and a value, so a screen offset of zero can still be told from having none.
        bool isScreenOffset = false;
        Engine::Vector2 screenOffset;
        // Unlike the settings above, this one and the next have no field of the same name in Base.
        bool isSkipVisibilityEvent = true;
        bool isVisibilityEqualsActive = true;
    };

    // Delegates with the default settings: state shown, no animations listed, no other starting
    // animation and no screen offset.
    Base() : Base(Settings{}) {}
    // Takes the settings by value: a caller may move them in, and changing its own copy afterwards
    // does not reach the element.
    explicit Base(Settings settings);

    void onCreate() override;
    void onStart() override;
    void onUpdate(float deltaTime) override;

    // Builds the animation table once and plays the starting animation.
    void initializationAnimationSystem(bool isSkipEvent);
    bool getIsAnimationSystemInitialized() const { return isAnimationSystemInitialized_; }
    // The field behind it starts as null, so a caller has to allow for null; the raw pointer
    // passes on no ownership.
    Engine::Anim::Animator* getAnimator() const { return animator_; }

    // These setters replace whatever the slot held, so an event has one listener and a second
    // caller silently displaces the first. Passing nullptr empties the slot.
    void setShowAnimStartedEvent(AnimStartedEvent callback) { showAnimStartedEvent_ = std::move(callback); }
    void setShowAnimUpdateEvent(AnimUpdateEvent callback) { showAnimUpdateEvent_ = std::move(callback); }
    void setShowAnimSignalEvent(AnimSignalEvent callback) { showAnimSignalEvent_ = std::move(callback); }
    void setShowAnimEndedEvent(AnimEndedEvent callback) { showAnimEndedEvent_ = std::move(callback); }
    void setHideAnimStartedEvent(AnimStartedEvent callback) { hideAnimStartedEvent_ = std::move(callback); }
    void setHideAnimUpdateEvent(AnimUpdateEvent callback) { hideAnimUpdateEvent_ = std::move(callback); }
    void setHideAnimSignalEvent(AnimSignalEvent callback) { hideAnimSignalEvent_ = std::move(callback); }
    void setHideAnimEndedEvent(AnimEndedEvent callback) { hideAnimEndedEvent_ = std::move(callback); }
    // The named variants keep one callback per animation name and kind of event, in maps separate
    // from the show and hide slots above.
    void setAnimStartedEvent(const std::string& name, AnimStartedEvent callback);
    void setAnimUpdateEvent(const std::string& name, AnimUpdateEvent callback);
    void setAnimSignalEvent(const std::string& name, AnimSignalEvent callback);
    void setAnimEndedEvent(const std::string& name, AnimEndedEvent callback);

    Enums::UI::Anim::VisibilityState getAnimVisibilityState() const { return animVisibilityState_; }
    bool checkShowAnimPossibility() const;
    bool checkHideAnimPossibility() const;
    bool getIsAnimating() const { return isAnimating_; }
    // Has no value until an animation name has been set. It is a reference to the live field, so
    // copy it if the name must outlast the next animation.
    const std::optional<std::string>& getAnimationName() const { return animationName_; }
    float getAnimationElapsedTime() const { return animationElapsedTime_; }
    float getAnimationRequiredTime() const { return animationRequiredTime_; }
    // Only the animator's share of the offset; the move and the shake report theirs through
    // getMoveOffset and getQuakeOffset.
    Engine::Vector2 getAnimOffset() const { return animOffset_; }

    void show(bool isSkipEvent) override;
    void hide(bool isSkipEvent) override;
    // Declaring any showAnim in a subclass hides both overloads there by C++ name lookup, so such
    // a class reaches them as Base::showAnim or through a using declaration. The same goes for
    // hideAnim.
    virtual void showAnim(bool isSkipAnimationEvent);
    virtual void showAnim(Types::UI::Anim::SpeedInfo speedInfo, bool isSkipAnimationEvent);
    virtual void hideAnim(bool isSkipAnimationEvent);
    virtual void hideAnim(Types::UI::Anim::SpeedInfo speedInfo, bool isSkipAnimationEvent);
    void hideImmediatelyAndForever();
    bool getIsHiddenImmediatelyAndForever() const { return isHiddenImmediatelyAndForever_; }

    void anStarted() override;
    // The clip hands over only the event's name, while the signal callbacks also take the
    // animation's name and its times, so those have to come from the element's own playing state.
    void anEvent(const std::string& eventName) override;
    void anEnded() override;

    // The public aliases and the Tween callback types are the same std::function types, which is
    // why a plain move into the slot works. Change the parameters of one and the other must
    // follow.
    void setMoveStartedEvent(MoveAnimStartedEvent callback) { move_.startedEvent = std::move(callback); }
    void setMoveUpdateEvent(MoveAnimUpdateEvent callback) { move_.updateEvent = std::move(callback); }
    void setMoveEndedEvent(MoveAnimEndedEvent callback) { move_.endedEvent = std::move(callback); }
    void setScaleStartedEvent(ScaleAnimStartedEvent callback) { scale_.startedEvent = std::move(callback); }
    void setScaleUpdateEvent(ScaleAnimUpdateEvent callback) { scale_.updateEvent = std::move(callback); }
    void setScaleEndedEvent(ScaleAnimEndedEvent callback) { scale_.endedEvent = std::move(callback); }
    void setAlphaStartedEvent(AlphaAnimStartedEvent callback) { alpha_.startedEvent = std::move(callback); }
    void setAlphaUpdateEvent(AlphaAnimUpdateEvent callback) { alpha_.updateEvent = std::move(callback); }
    void setAlphaEndedEvent(AlphaAnimEndedEvent callback) { alpha_.endedEvent = std::move(callback); }
    // The shake has no saved and required value to report, so its callbacks live in fields of
    // their own and not in a Tween.
    void setQuakeStartedEvent(QuakeAnimStartedEvent callback) { quakeStartedEvent_ = std::move(callback); }
    void setQuakeUpdateEvent(QuakeAnimUpdateEvent callback) { quakeUpdateEvent_ = std::move(callback); }
    void setQuakeEndedEvent(QuakeAnimEndedEvent callback) { quakeEndedEvent_ = std::move(callback); }
    void setColorStartedEvent(ColorAnimStartedEvent callback) { color_.startedEvent = std::move(callback); }
    void setColorUpdateEvent(ColorAnimUpdateEvent callback) { color_.updateEvent = std::move(callback); }
    void setColorEndedEvent(ColorAnimEndedEvent callback) { color_.endedEvent = std::move(callback); }

    // The offset is a distance to travel and not a target point: going from x 100 to x 300 takes
    // an offset of 200. Both kinds of move share the single move_ tween, so they cannot run side
    // by side.
    void moveAnim(Engine::Vector2 offset, float time, bool isSkipEvent);
    void globalMoveAnim(Engine::Vector2 offset, float time, bool isSkipEvent);
    // Takes the scale to end at, not a factor on the present one: {1, 1} brings an element back to
    // plain size from 1.1 and from 0.4 alike.
    void scaleAnim(Engine::Vector2 scale, float time, bool isSkipEvent);
    void alphaAnim(float alpha, float time, bool isSkipEvent);
    // The one value animation here whose caller gives both ends, so the starting colour need not
    // be known to the element.
    void colorAnim(Engine::Color from, Engine::Color to, float time, bool isSkipEvent);
    void quakeAnim(const Types::UI::Anim::QuakeParameters& parameters, bool isSkipEvent);
    void quakeAnim(int pointsCount, float length, float pointTime, float totalTime, bool isSkipEvent);

    bool getIsMoveAnimating() const { return move_.isAnimating; }
    bool getIsMoveGlobal() const { return isMoveGlobal_; }
    Engine::Vector2 getMoveOffset() const { return move_.value; }
    bool getIsScaleAnimating() const { return scale_.isAnimating; }
    bool getIsAlphaAnimating() const { return alpha_.isAnimating; }
    bool getIsQuakeAnimating() const { return isQuakeAnimating_; }
    Engine::Vector2 getQuakeOffset() const { return quakeOffset_; }
    // Starts at -1, which no position in a list can have, so test for it before using the result
    // as an index.
    int getQuakeActiveIndex() const { return quakeActiveIndex_; }
    // Refers to the element's own vector; a later shake may change its contents, so do not keep
    // iterators or references into it.
    const std::vector<QuakeAngleDesc>& getQuakeTotalAnglesDescs() const { return quakeTotalAnglesDescs_; }
    bool getIsColorAnimating() const { return color_.isAnimating; }
    Engine::Color getColorCurrentColor() const { return color_.value; }
    bool getIsScreenOffset() const { return isScreenOffset_; }
    // Sets flag and value in one call, so the two cannot be left half changed by a caller.
    void setScreenOffset(bool isScreenOffset, Engine::Vector2 screenOffset);

protected:
    void playAnim(const std::string& name, float pos, bool isSkipEvent);
    void playAnim(const std::string& name, Types::UI::Anim::SpeedInfo speedInfo, float pos, bool isSkipEvent);
    void addAnimation(std::string name, std::string clip, float time);

    // The hooks for named animations carry isStartingEvent, which the callbacks do not have. A
    // subclass can therefore tell the animation played at set-up from later ones, while an outside
    // listener cannot tell from its arguments.
    virtual void onAnimStartedEvent(const std::string& animName, float requiredTime, bool isStartingEvent);
    virtual void onAnimUpdateEvent(const std::string& animName, float elapsedTime, float requiredTime, bool isStartingEvent);
    virtual void onAnimSignalEvent(const std::string& animName, const std::string& eventName, float elapsedTime,
                                   float requiredTime, bool isStartingEvent);
    virtual void onAnimEndedEvent(const std::string& animName, float requiredTime, bool isStartingEvent);

    // Asking to skip events silences only the outside callback. An override of these tween hooks
    // still hears of the run, so work that must happen every time belongs here.
    virtual void onMoveAnimStartedEvent(Engine::Vector2 savedOffset, Engine::Vector2 requiredOffset, float requiredTime);
    virtual void onMoveAnimUpdateEvent(Engine::Vector2 savedOffset, Engine::Vector2 currentOffset, Engine::Vector2 requiredOffset,
                                       float elapsedTime, float requiredTime);
    virtual void onMoveAnimEndedEvent(Engine::Vector2 savedOffset, Engine::Vector2 requiredOffset, float requiredTime);
    virtual void onScaleAnimStartedEvent(Engine::Vector2 savedScale, Engine::Vector2 requiredScale, float requiredTime);
    virtual void onScaleAnimUpdateEvent(Engine::Vector2 savedScale, Engine::Vector2 currentScale, Engine::Vector2 requiredScale,
                                        float elapsedTime, float requiredTime);
    virtual void onScaleAnimEndedEvent(Engine::Vector2 savedScale, Engine::Vector2 requiredScale, float requiredTime);
    virtual void onAlphaAnimStartedEvent(float savedAlpha, float requiredAlpha, float requiredTime);
    virtual void onAlphaAnimUpdateEvent(float savedAlpha, float currentAlpha, float requiredAlpha, float elapsedTime,
                                        float requiredTime);
    virtual void onAlphaAnimEndedEvent(float savedAlpha, float requiredAlpha, float requiredTime);
    virtual void onQuakeAnimStartedEvent(float requiredTime);
    // Gets just the present offset, since a shake passes through many points and has no single
    // target.
    virtual void onQuakeAnimUpdateEvent(Engine::Vector2 offset, float elapsedTime, float requiredTime);
    virtual void onQuakeAnimEndedEvent(float requiredTime);
    virtual void onColorAnimStartedEvent(Engine::Color savedColor, Engine::Color requiredColor, float requiredTime);
    virtual void onColorAnimUpdateEvent(Engine::Color savedColor, Engine::Color currentColor, Engine::Color requiredColor,
                                        float elapsedTime, float requiredTime);
    virtual void onColorAnimEndedEvent(Engine::Color savedColor, Engine::Color requiredColor, float requiredTime);

    // One linear value animation and its callbacks: elapsed time held at the required one,
    // progress 0 to 1.
    template <typename T>
    struct Tween {
        using StartedEvent = std::function<void(Base&, T savedValue, T requiredValue, float requiredTime)>;
        using UpdateEvent = std::function<void(Base&, T savedValue, T currentValue, T requiredValue, float elapsedTime,
                                               float requiredTime)>;
        using EndedEvent = StartedEvent;
        using StartedHook = void (Base::*)(T savedValue, T requiredValue, float requiredTime);
        using UpdateHook = void (Base::*)(T savedValue, T currentValue, T requiredValue, float elapsedTime, float requiredTime);
        using EndedHook = StartedHook;

        // The members are public with default initialisers and there is no constructor, which
        // keeps Tween an aggregate; color_ below depends on that for its designated initialisers.
        bool isAnimating = false;
        // The value at the present progress, which the getters of the element hand out; savedValue
        // and requiredValue are the ends it runs between.
        T value{};
        float elapsedTime = 0.0f;
        float requiredTime = 0.0f;
        T savedValue{};
        T requiredValue{};
        float progress = 0.0f;
        float timeFactor = 0.0f;
        // Stored with the run, so the choice made at its start also covers the later update and
        // end reports.
        bool isSkipEvent = false;
        StartedEvent startedEvent{};
        UpdateEvent updateEvent{};
        EndedEvent endedEvent{};

        // Both ends come from the caller, so the tween knows nothing of the element. With saved 0,
        // required 10 and time 0.1, a step of 0.025 gives progress 0.25 and value 2.5. Steps of
        // 0.03 would reach 0.12 at the fourth, but elapsed time is held at 0.1, so the value is
        // exactly 10 and step returns true.
        void start(T saved, T required, float time, bool isSkip);
        // True when it ran out in this step.
        bool step(float deltaTime);
    };

private:
    // The common path of both public moves, which differ in isGlobal.
    void startMove(Engine::Vector2 offset, float time, bool isSkipEvent, bool isGlobal);
    // Starts tween from saved, then the hook and, unless skipped, the callback hear of it.
    template <typename T>
    void startTween(Tween<T>& tween, T saved, T required, float time, bool isSkipEvent,
                    typename Tween<T>::StartedHook startedHook);
    // After a step of tween: the hook of its update or end, then the callback unless skipped.
    template <typename T>
    void reportStep(const Tween<T>& tween, bool isEnded, typename Tween<T>::UpdateHook updateHook,
                    typename Tween<T>::EndedHook endedHook);
    void playStarting(const std::string& name, bool isSkipEvent);
    void stepNamedAnimation(float deltaTime);
    // Alone among the step methods it takes the base by reference, so a step may change the point
    // the offsets are added to. Read base after this call and not before.
    void stepMove(float deltaTime, Engine::Vector2& base);
    void stepScale(float deltaTime);
    void stepAlpha(float deltaTime);
    void stepQuake(float deltaTime);
    void stepColor(float deltaTime);
    // The shake runs in legs from point to point; legStart is the offset at which the next leg
    // sets out, so that the path has no jump.
    void chooseNextQuakePoint(Engine::Vector2 legStart);
    // The argument is a place in the list of remaining directions, not an entry's own index. With
    // the indices 0, 2 and 3 left, position 1 means index 2.
    void takeQuakePoint(std::size_t remainingPosition);
    std::string describe() const;

    // Does not keep the animator alive; that is up to the object it is a component of.
    Engine::Anim::Animator* animator_ = nullptr;
    std::vector<Types::UI::Anim::AnimDesc> animations_;
    // This field, the visibility state and the other-starting flag have no initialiser, so any new
    // constructor must set them or delegate to the one taking Settings.
    bool isScreenOffset_;
    Engine::Vector2 screenOffset_;
    // Kept apart from move_ and quakeOffset_, so a clip can rewrite its own share every frame
    // without wiping out theirs.
    Engine::Vector2 animOffset_;
    Enums::UI::Anim::VisibilityState animVisibilityState_;
    bool isOtherStartingAnimation_;
    std::string otherStartingAnimation_;
    // Guards the table against being built a second time.
    bool isAnimationSystemInitialized_ = false;
    // The table looked up while playing. A name is a unique key here, so two listed animations of
    // the same name cannot both have an entry.
    std::unordered_map<std::string, Types::UI::Anim::InternalAnimDesc> internalAnimations_;
    AnimStartedEvent showAnimStartedEvent_;
    AnimUpdateEvent showAnimUpdateEvent_;
    AnimSignalEvent showAnimSignalEvent_;
    AnimEndedEvent showAnimEndedEvent_;
    AnimStartedEvent hideAnimStartedEvent_;
    AnimUpdateEvent hideAnimUpdateEvent_;
    AnimSignalEvent hideAnimSignalEvent_;
    AnimEndedEvent hideAnimEndedEvent_;
    std::unordered_map<std::string, AnimStartedEvent> animStartedEvents_;
    std::unordered_map<std::string, AnimUpdateEvent> animUpdateEvents_;
    std::unordered_map<std::string, AnimSignalEvent> animSignalEvents_;
    std::unordered_map<std::string, AnimEndedEvent> animEndedEvents_;
    bool isAnimating_ = false;
    std::optional<std::string> animationName_;
    // Starts true because the first animation to play is the starting one.
    bool isStartingAnim_ = true;
    float animationElapsedTime_ = 0.0f;
    float animationRequiredTime_ = 0.0f;
    // Belongs to the named animation alone; a silent clip does not silence a move or fade that
    // runs with it.
    bool isSkipAnimationEvent_ = false;

    // One tween per value: a move, a scaling and a fade can overlap, but a new scaling takes the
    // place of the one in progress.
    Tween<Engine::Vector2> move_;
    bool isMoveGlobal_ = false;
    Tween<Engine::Vector2> scale_;
    Tween<float> alpha_;

    // The shake is no Tween because its target changes with each point. It needs a clock for the
    // whole run and, besides, the length of a single leg.
    bool isQuakeAnimating_ = false;
    Engine::Vector2 quakeOffset_;
    float quakeElapsedTime_ = 0.0f;
    float quakeRequiredTime_ = 0.0f;
    std::vector<QuakeAngleDesc> quakeTotalAnglesDescs_;
    // Directions still to be drawn, kept beside the full list so that drawing one leaves the list
    // given out by getQuakeTotalAnglesDescs whole.
    std::vector<QuakeAngleDesc> quakeRemainingAnglesDescs_;
    std::vector<QuakePointDesc> quakePointsDescs_;
    int quakeActiveIndex_ = -1;
    float quakeRequiredPointTime_ = 0.0f;
    int quakeCurrentProcessedPointsCount_ = 0;
    int quakeRequiredProcessedPointsCount_ = 0;
    QuakeStage quakeStage_ = QuakeStage::begin;
    // The ends of the present leg, not of the whole shake.
    Engine::Vector2 quakeSavedOffset_;
    Engine::Vector2 quakeRequiredOffset_;
    float quakeProgress_ = 0.0f;
    float quakeTimeFactor_ = 0.0f;
    QuakeAnimStartedEvent quakeStartedEvent_;
    QuakeAnimUpdateEvent quakeUpdateEvent_;
    QuakeAnimEndedEvent quakeEndedEvent_;
    bool isSkipQuakeEvent_ = false;

    // Designated initialisers must follow the order in which Tween declares its members, so
    // reordering them there breaks this line. Members not named here keep their defaults.
    Tween<Engine::Color> color_{
        .value = Engine::Color::clear(), .savedValue = Engine::Color::clear(), .requiredValue = Engine::Color::clear()};

    bool isHiddenImmediatelyAndForever_ = false;
};

} // namespace Korvalin::Lumetria::Game::UI::Anim

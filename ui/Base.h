#pragma once

#include "data/enums/ui/VisibilityState.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <functional>
#include <string>

namespace Engine::UI {
class CanvasGroup;
class CanvasRenderer;
class RectTransform;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI {

// The root of every screen element: shows and hides its object (or fades it, when visibility
// is not its active flag), runs one one-shot timer, and positions, sizes, scales and fades
// its rectangle. Hooks run first, then the one callback of each kind. An element whose
// object is gone refuses every operation with one logged error.
class Base : public Engine::Component {
public:
    using DestroyEvent = std::function<void(Base&)>;
    using ShowEvent = std::function<void(Base&)>;
    using HideEvent = std::function<void(Base&)>;
    using TimerStartedEvent = std::function<void(Base&, float requiredTime)>;
    using TimerUpdateEvent = std::function<void(Base&, float elapsedTime, float requiredTime)>;
    using TimerEndedEvent = std::function<void(Base&, float requiredTime)>;

    // What the scene object sets on the element before its creation step.
    struct Settings {
        Enums::UI::VisibilityState visibilityState = Enums::UI::VisibilityState::shown;
        bool isSkipVisibilityEvent = true;
        bool isVisibilityEqualsActive = true;
    };

    Base() : Base(Settings{}) {}
    explicit Base(const Settings& settings);

    void onCreate() override;
    void onStart() override;
    void onUpdate(float deltaTime) override;
    // Looks up the object's rectangle, renderer and alpha group.
    virtual void reset();

    void setShowEvent(ShowEvent callback) { showEvent_ = std::move(callback); }
    void setHideEvent(HideEvent callback) { hideEvent_ = std::move(callback); }
    void setDestroyEvent(DestroyEvent callback) { destroyEvent_ = std::move(callback); }
    Enums::UI::VisibilityState getVisibilityState() const { return visibilityState_; }
    bool getIsVisibilityEqualsActive() const { return isVisibilityEqualsActive_; }
    void setIsVisibilityEqualsActive(bool isEqual) { isVisibilityEqualsActive_ = isEqual; }

    virtual void show(bool isSkipVisibilityEvent);
    virtual void hide(bool isSkipVisibilityEvent);
    void destroy(bool isSkipEvent);

    // The group's alpha when the object has one, else the renderer's (1 with neither).
    void setAlpha(float alpha);
    float getAlpha() const;

    void setTimerStartedEvent(TimerStartedEvent callback) { timerStartedEvent_ = std::move(callback); }
    void setTimerUpdateEvent(TimerUpdateEvent callback) { timerUpdateEvent_ = std::move(callback); }
    void setTimerEndedEvent(TimerEndedEvent callback) { timerEndedEvent_ = std::move(callback); }
    void startTimer(float time, bool isSkipEvent);
    bool getIsTimerRunning() const { return isTimerRunning_; }
    float getTimerElapsedTime() const { return timerElapsedTime_; }

    void forceRebuildLayoutImmediate();
    // Only while the element lives (its rectangle goes with its object).
    Engine::UI::RectTransform& getRectTransform() const { return *uiRectTransform_; }
    Engine::UI::CanvasRenderer* getCanvasRenderer() const;
    Engine::UI::CanvasGroup* getCanvasGroup() const;
    void setMinAnchor(Engine::Vector2 min);
    void setMaxAnchor(Engine::Vector2 max);
    void setAnchors(Engine::Vector2 min, Engine::Vector2 max);
    void setXAnchor(Engine::Vector2 value);
    void setXAnchor(float min, float max) { setXAnchor(Engine::Vector2{min, max}); }
    void setYAnchor(Engine::Vector2 value);
    void setYAnchor(float min, float max) { setYAnchor(Engine::Vector2{min, max}); }
    void setPos(Engine::Vector2 pos);
    void setPos(float x, float y) { setPos(Engine::Vector2{x, y}); }
    Engine::Vector2 getPos() const;
    void setX(float x);
    float getX() const;
    void setY(float y);
    float getY() const;
    void move(Engine::Vector2 offset);
    void setGlobalPos(Engine::Vector2 pos);
    void setGlobalPos(float x, float y) { setGlobalPos(Engine::Vector2{x, y}); }
    Engine::Vector2 getGlobalPos() const;
    void setGlobalX(float x);
    float getGlobalX() const;
    void setGlobalY(float y);
    float getGlobalY() const;
    void setSize(Engine::Vector2 size);
    void setSize(float width, float height) { setSize(Engine::Vector2{width, height}); }
    void setWidth(float width);
    void setHeight(float height);
    Engine::Vector2 getSize() const;
    virtual float getWidth() const;
    virtual float getHeight() const;
    void setScale(float scale);
    void setScale(Engine::Vector2 scale);
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scale);
    void setScaleY(float scale);
    Engine::Vector2 getScale() const;
    float getScaleX() const;
    float getScaleY() const;

protected:
    virtual void onDestroyEvent() {}
    virtual void onTimerStartedEvent(float requiredTime) { (void)requiredTime; }
    virtual void onTimerUpdateEvent(float elapsedTime, float requiredTime) {
        (void)elapsedTime;
        (void)requiredTime;
    }
    virtual void onTimerEndedEvent(float requiredTime) { (void)requiredTime; }
    virtual void onShowEvent(bool isStartingEvent) { (void)isStartingEvent; }
    virtual void onHideEvent(bool isStartingEvent) { (void)isStartingEvent; }

    // False, with one logged error naming the operation and the element, once the element's
    // object is gone: a flow or a stored callback may still hold it.
    bool checkAlive(const char* operation) const;
    // The rectangle, or none with one logged error once the element is gone.
    Engine::UI::RectTransform* liveRect(const char* operation) const;
    // The object's name when the element was made, for messages.
    const std::string& getElementName() const { return name_; }
    void setObjectActive(bool isActive);
    bool isObjectActive() const;
    void raiseShowEvent();
    void raiseHideEvent();

    Engine::UI::RectTransform* uiRectTransform_ = nullptr;
    Enums::UI::VisibilityState visibilityState_;
    bool isSkipVisibilityEvent_;
    bool isVisibilityEqualsActive_;
    DestroyEvent destroyEvent_;
    ShowEvent showEvent_;
    HideEvent hideEvent_;
    bool isStartingVisibility_ = true;
    bool isNeedDeactiveObject_ = false;
    TimerStartedEvent timerStartedEvent_;
    TimerUpdateEvent timerUpdateEvent_;
    TimerEndedEvent timerEndedEvent_;
    bool isTimerRunning_ = false;
    float timerElapsedTime_ = 0.0f;
    float timerRequiredTime_ = 0.0f;
    bool isSkipTimerEvent_ = false;

private:
    std::string name_;
};

} // namespace Korvalin::Lumetria::Game::UI

/*
 * Moves a graphic's colour from its present value to a required one, either at once or step by
 * step in onUpdate. The setters record the run and raise the begin callback; onUpdate then
 * advances the progress, writes the blended colour and raises the update callback, or the end
 * callback on the last step. One skip flag, set with each run, silences all three callbacks.
 * Changer must be the class that derives from this template, because call casts to it.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <algorithm>
#include <functional>

namespace Korvalin::Lumetria::Game::UI {

// The linear colour change that the text and the image colour changers share: from the
// graphic's current colour to a required one over a time, with begin, update and end
// callbacks that receive the changer.
template <typename Changer, typename Graphic>
class ColorChangerBase : public Engine::Component {
public:
    using BeginEvent = std::function<void(Changer&, Engine::Color initialColor, Engine::Color requiredColor, float requiredTime)>;
    using UpdateEvent = std::function<void(Changer&, Engine::Color initialColor, Engine::Color currentColor,
                                           Engine::Color requiredColor, float pastTime, float requiredTime)>;
    using EndEvent = std::function<void(Changer&, Engine::Color initialColor, Engine::Color requiredColor, float requiredTime)>;

    void setBeginEvent(BeginEvent callback) { beginEvent_ = std::move(callback); }
    void setUpdateEvent(UpdateEvent callback) { updateEvent_ = std::move(callback); }
    void setEndEvent(EndEvent callback) { endEvent_ = std::move(callback); }

    // Stops a running animation without its end callback. Only the begin callback reports this
    // change, with a time of 0.
    void setColorImmediately(Engine::Color color, bool isSkipEvent) {
        if (!target_) return;
        isAnimating_ = false;
        isSkipEvent_ = isSkipEvent;
        Engine::Color previous = target_->getColor();
        target_->setColor(color);
        if (!isSkipEvent) call(beginEvent_, previous, color, 0.0f);
    }

    void setColorAnimation(Engine::Color color, float time, bool isSkipEvent) {
        if (!target_) return;
        isAnimating_ = true;
        isSkipEvent_ = isSkipEvent;
        // Starts from the colour on screen, so a new animation begun halfway through another
        // continues without a jump.
        initialColor_ = target_->getColor();
        requiredColor_ = color;
        pastTime_ = 0.0f;
        requiredTime_ = time;
        progress_ = 0.0f;
        // A time of 0 or less ends at the next step, at the required colour.
        factor_ = time > 0.0f ? 1.0f / time : 0.0f;
        // Raised last, once the run is fully set up, so the callback may itself start or stop an
        // animation.
        if (!isSkipEvent) call(beginEvent_, initialColor_, requiredColor_, requiredTime_);
    }

    bool getIsAnimating() const { return isAnimating_; }
    float getPastTime() const { return pastTime_; }
    float getProgress() const { return progress_; }

    void onCreate() override {
        if (!target_ && object()) target_ = object()->template getComponent<Graphic>().get();
    }

    void onUpdate(float deltaTime) override {
        if (!isAnimating_ || !target_) return;
        pastTime_ += deltaTime;
        // With a time of 2 the factor is 0.5, so a step of 0.5 adds 0.25 to the progress. Past
        // time is not clamped and can end above the required time.
        if (requiredTime_ > 0.0f) progress_ += deltaTime * factor_;
        else progress_ = 1.0f;
        if (progress_ >= 1.0f) {
            progress_ = 1.0f;
            // Cleared before the end callback, which can therefore start the next animation.
            isAnimating_ = false;
        }
        Engine::Color color = Engine::Color::lerp(initialColor_, requiredColor_, progress_);
        target_->setColor(color);
        if (isSkipEvent_) return;
        if (isAnimating_) call(updateEvent_, initialColor_, color, requiredColor_, pastTime_, requiredTime_);
        else call(endEvent_, initialColor_, requiredColor_, requiredTime_);
    }

protected:
    explicit ColorChangerBase(Graphic* target) : target_(target) {}

    // A plain pointer that does not keep the graphic alive. While it is null, the setters and
    // onUpdate do nothing.
    Graphic* target_;

private:
    template <typename F, typename... Args>
    void call(const F& callback, Args... args) {
        if (!callback) return;
        F running = callback;
        running(static_cast<Changer&>(*this), args...);
    }

    BeginEvent beginEvent_;
    UpdateEvent updateEvent_;
    EndEvent endEvent_;
    bool isAnimating_ = false;
    bool isSkipEvent_ = false;
    Engine::Color initialColor_;
    Engine::Color requiredColor_;
    float pastTime_ = 0.0f;
    float requiredTime_ = 0.0f;
    float progress_ = 0.0f;
    float factor_ = 0.0f;
};

} // namespace Korvalin::Lumetria::Game::UI

#pragma once

#include "engine/core/Component.h"

#include <functional>

namespace Engine::UI {
class RectTransform;
class Text;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI {

// A count of something won towards a limit, as the menu's star bar and the hidden-words bar
// show it: "count/limit" over a fill whose right anchor goes from an empty to a full mark with
// the count, full at the limit and beyond. Its one animation runs the shown count to a target
// over a set time, the label counting by the floor of the way; awaited, its completed event
// runs once and is cleared, so a later animation cannot resume the waiter again.
class CountProgressBar : public Engine::Component {
public:
    using CompletedEvent = std::function<void()>;

    // The animation's share of its time gained per second.
    static constexpr float progressAnimationFactor = 1.0f;
    // The label's font fills this part of its rectangle's height.
    static constexpr float labelHeightFactor = 0.7f;

    // The fill's right anchor at no count and at the limit, and the animation's length.
    struct Range {
        float minAnchorMaxX = 0.0f;
        float maxAnchorMaxX = 1.0f;
        float animationTime = 1.0f;
    };

    void setProgressLimit(int max);
    // Clamped to the limit; no animation.
    void setCurrentProgress(int current);
    // The fill's right anchor for a shown count; a bar without a limit stays empty.
    float calcFillAnchor(int count) const;

    bool getIsCompleted() const { return !isProgressAnimating_; }
    int getCurrentProgress() const { return currentProgress_; }
    int getMaxProgress() const { return maxProgress_; }
    void setCompletedEvent(CompletedEvent completedEvent) { completedEvent_ = std::move(completedEvent); }
    bool hasCompletedEvent() const { return static_cast<bool>(completedEvent_); }

    void onUpdate(float deltaTime) override;

protected:
    CountProgressBar(Engine::UI::RectTransform* uiFill, Engine::UI::Text* uiLabel, Range range)
        : uiFill_(uiFill), uiLabel_(uiLabel), range_(range) {}

    // From the shown count to target (not clamped); the fill stops at full, the label counts on.
    void startAnimation(int target, bool isAwaited);
    // The label's font fills its share of its rectangle's height.
    void fitLabel();

    // Whether the fill shows at that count.
    virtual bool isFillShownAt(int count) const {
        (void)count;
        return true;
    }
    // The animation moved the shown count from previous to current.
    virtual void onShownCountChanged(int previous, int current) {
        (void)previous;
        (void)current;
    }

private:
    void updateLabel();
    void updateFill(float anchor);

    Engine::UI::RectTransform* uiFill_;
    Engine::UI::Text* uiLabel_;
    Range range_;
    int currentProgress_ = 0;
    int maxProgress_ = 0;
    bool isAsyncMethod_ = false;
    bool isProgressAnimating_ = false;
    float progressAnimationProgress_ = 0.0f;
    float progressAnimationSavedValue_ = 0.0f;
    float progressAnimationRequiredValue_ = 0.0f;
    int progressAnimationSavedProgressValue_ = 0;
    int progressAnimationRequiredProgressValue_ = 0;
    CompletedEvent completedEvent_;
};

} // namespace Korvalin::Lumetria::Game::UI

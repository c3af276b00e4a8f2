#pragma once

#include "engine/core/Component.h"

#include <functional>

namespace Engine::UI {
class RectTransform;
}

namespace Korvalin::Lumetria::Game::UI::Start {

class ProgressBarAwaiter;

// The loading screen's bar: its fill follows a progress from 0 to 1, animated linearly to
// each new value; a flow can await the end of the running animation.
class ProgressBar final : public Engine::Component {
public:
    using CompletedEvent = std::function<void()>;
    static constexpr float defaultAnimTime = 1.0f;

    struct Settings {
        Engine::UI::RectTransform* uiRectTransform = nullptr;
        Engine::UI::RectTransform* uiRectTransformProgress = nullptr;
    };

    explicit ProgressBar(const Settings& settings)
        : uiRectTransform_(settings.uiRectTransform), uiRectTransformProgress_(settings.uiRectTransformProgress) {}

    void onCreate() override;
    void onUpdate(float deltaTime) override;

    void setProgress(float progress, float animTime = defaultAnimTime);
    // The same, for a caller that awaits the bar.
    ProgressBar& setProgressAsync(float progress, float animTime = defaultAnimTime);
    void setProgressWithoutAnimation(float progress);
    float getProgress() const { return progress_; }
    bool getIsCompleted() const { return !isAnimating_; }
    void setCompletedEvent(CompletedEvent callback) { completedEvent_ = std::move(callback); }
    bool hasCompletedEvent() const { return static_cast<bool>(completedEvent_); }

private:
    void setFill(float progress);

    Engine::UI::RectTransform* uiRectTransform_;
    Engine::UI::RectTransform* uiRectTransformProgress_;
    CompletedEvent completedEvent_;
    float progress_ = 0.0f;
    bool isAnimating_ = false;
    float savedProgress_ = 0.0f;
    float requiredProgress_ = 0.0f;
    float animProgress_ = 0.0f;
    float timeFactor_ = 0.0f;
    float animTime_ = 0.0f;
};

ProgressBarAwaiter operator co_await(ProgressBar& bar);

} // namespace Korvalin::Lumetria::Game::UI::Start

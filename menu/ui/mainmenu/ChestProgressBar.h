#pragma once

#include "engine/core/Component.h"

#include <functional>

namespace Engine::UI {
class RectTransform;
class Text;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI::MainMenu {

class Chest;

// The menu's star-chest bar: "stars/30" over a fill whose right edge follows the count, the
// chest at its end, a small timer and a multiplier badge. Its one animation runs the count to a
// target over a second, the fill stopping at full while the label counts on; the bar itself
// can be awaited until it ends.
class ChestProgressBar final : public Engine::Component {
public:
    using CompletedEvent = std::function<void()>;

    static constexpr float minAnchorMaxX = 0.1435409f;
    static constexpr float maxAnchorMaxX = 0.9654758f;
    static constexpr float progressAnimationFactor = 1.0f;
    // The label's font fills this part of its height.
    static constexpr float labelHeightFactor = 0.7f;

    struct Parts {
        Engine::UI::RectTransform* uiRectTransformActive = nullptr;
        Engine::UI::Text* uiTextProgress = nullptr;
        Chest* uiChest = nullptr;
        Engine::UI::Text* uiTextTimer = nullptr;
        Engine::UI::RectTransform* uiRectTransformMultiplier = nullptr;
        Engine::UI::Text* uiTextMultiplier = nullptr;
    };

    explicit ChestProgressBar(Parts parts) : parts_(parts) {}

    void init();
    void setProgressLimit(int max);
    // Clamped to the limit; no animation.
    void setCurrentProgress(int current);
    // From the shown count to current (not clamped) over a second; completedEvent stays set.
    void setAnimCurrentProgress(int current);
    // The same, awaited: completedEvent is cleared once it has run.
    ChestProgressBar& setAnimCurrentProgressAwait(int current);
    bool getIsCompleted() const { return !isProgressAnimating_; }
    void setCompletedEvent(CompletedEvent completedEvent) { completedEvent_ = std::move(completedEvent); }
    bool hasCompletedEvent() const { return static_cast<bool>(completedEvent_); }
    Chest* getUIChest() const { return parts_.uiChest; }
    int getCurrentProgress() const { return currentProgress_; }
    int getMaxProgress() const { return maxProgress_; }
    // "02:05" for 125 minutes.
    void setTimer(int minutes);
    // The badge shows above 1 and reads "x{value}" either way.
    void setMultiplier(int value);
    // The fill's right anchor for a count.
    float calcFillAnchor(int progress) const;
    const Parts& getParts() const { return parts_; }

    void onUpdate(float deltaTime) override;

private:
    void startAnimation(int current, bool isAwaited);
    void updateText();
    void updateFill(float anchor);

    Parts parts_;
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

} // namespace Korvalin::Lumetria::Game::UI::MainMenu

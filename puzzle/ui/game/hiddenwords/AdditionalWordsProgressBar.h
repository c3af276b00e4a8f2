#pragma once

#include "data/types/game/IntermediateChestInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <functional>
#include <vector>

namespace Engine::UI {
class RectTransform;
class Text;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI::Game {

class AdditionalWordsMainChest;

// The hidden-words bar: "found/total", a fill, up to three intermediate chests placed by the
// level's hidden-word count and the main chest at its end. Its one animation runs the shown
// count to a target over a second and opens each chest the count passes on the way.
class AdditionalWordsProgressBar final : public Engine::Component {
public:
    using CompletedEvent = std::function<void()>;

    static constexpr float minAnchorMaxX = 0.0399833f;
    static constexpr float maxAnchorMaxX = 1.010347f;
    static constexpr float progressAnimationFactor = 1.0f;

    struct Parts {
        Engine::UI::RectTransform* uiRectTransformFill = nullptr;
        Engine::UI::Text* uiTextProgress = nullptr;
        AdditionalWordsMainChest* uiMainChest = nullptr;
        Engine::Template uiIntermediateChestTemplate;
        Engine::UI::RectTransform* uiRectTransformChests = nullptr;
    };

    explicit AdditionalWordsProgressBar(Parts parts) : parts_(std::move(parts)) {}

    // The intermediate chests of a level with count hidden words, in their order on the bar.
    static std::vector<Types::Game::IntermediateChestInfo> makeIntermediateChestInfos(int count);

    // Shows current of max; makes the chests above current.
    void init(int current, int max, std::vector<Types::Game::IntermediateChestInfo> intermediateChestInfos);
    void setProgressLimit(int max);
    void setCurrentProgress(int current);
    // Runs the count to target over a second; the bar itself can be awaited until it ends.
    AdditionalWordsProgressBar& setAnimCurrentProgressAwait(int target);
    void setAnimCurrentProgress(int target);

    bool checkNeedToOpenWindow(int foundAdditionalWordsCount) const;
    // False for the count asked about last time; otherwise remembers it and answers as above.
    bool checkNeedToOpenWindowAndSetState(int foundAdditionalWordsCount);

    void onUpdate(float deltaTime) override;

    AdditionalWordsMainChest* getUIMainChest() const { return parts_.uiMainChest; }
    bool getIsCompleted() const { return !isProgressAnimating_; }
    int getCurrentProgress() const { return currentProgress_; }
    int getMaxProgress() const { return maxProgress_; }
    void setCompletedEvent(CompletedEvent completedEvent) { completedEvent_ = std::move(completedEvent); }
    const std::vector<Types::Game::IntermediateChestInfo>& getIntermediateChestInfos() const {
        return intermediateChestInfos_;
    }
    // The fill's right anchor for a shown count.
    float calcFillAnchor(int count) const;

private:
    void startAnimation(int target, bool isAwaited);
    void updateText();
    void updateFill(float anchor);
    void openChestsUpTo(int previous, int current);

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
    std::vector<Types::Game::IntermediateChestInfo> intermediateChestInfos_;
    int prevFoundAdditionalWordsCount_ = 0;
};

} // namespace Korvalin::Lumetria::Game::UI::Game

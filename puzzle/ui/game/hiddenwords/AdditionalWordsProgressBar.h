#pragma once

#include "data/types/game/IntermediateChestInfo.h"
#include "engine/core/Object.h"
#include "ui/CountProgressBar.h"

#include <vector>

namespace Korvalin::Lumetria::Game::UI::Game {

class AdditionalWordsMainChest;

// The hidden-words bar: "found/total", a fill, up to three intermediate chests placed by the
// level's hidden-word count and the main chest at its end. Its one animation runs the shown
// count to a target over a second and opens each chest the count passes on the way.
class AdditionalWordsProgressBar final : public CountProgressBar {
public:
    static constexpr float minAnchorMaxX = 0.0399833f;
    static constexpr float maxAnchorMaxX = 1.010347f;

    struct Parts {
        Engine::UI::RectTransform* uiRectTransformFill = nullptr;
        Engine::UI::Text* uiTextProgress = nullptr;
        AdditionalWordsMainChest* uiMainChest = nullptr;
        Engine::Template uiIntermediateChestTemplate;
        Engine::UI::RectTransform* uiRectTransformChests = nullptr;
    };

    explicit AdditionalWordsProgressBar(Parts parts)
        : CountProgressBar(parts.uiRectTransformFill, parts.uiTextProgress, {minAnchorMaxX, maxAnchorMaxX, 1.0f / progressAnimationFactor}),
          parts_(std::move(parts)) {}

    // The intermediate chests of a level with count hidden words, in their order on the bar.
    static std::vector<Types::Game::IntermediateChestInfo> makeIntermediateChestInfos(int count);

    // Shows current of max; makes the chests above current.
    void init(int current, int max, std::vector<Types::Game::IntermediateChestInfo> intermediateChestInfos);
    // Runs the count to target over a second; the bar itself can be awaited until it ends.
    AdditionalWordsProgressBar& setAnimCurrentProgressAwait(int target) {
        startAnimation(target, true);
        return *this;
    }
    void setAnimCurrentProgress(int target) { startAnimation(target, false); }

    bool checkNeedToOpenWindow(int foundAdditionalWordsCount) const;
    // False for the count asked about last time; otherwise remembers it and answers as above.
    bool checkNeedToOpenWindowAndSetState(int foundAdditionalWordsCount);

    AdditionalWordsMainChest* getUIMainChest() const { return parts_.uiMainChest; }
    const std::vector<Types::Game::IntermediateChestInfo>& getIntermediateChestInfos() const {
        return intermediateChestInfos_;
    }

protected:
    // Every chest the count passed in this step, so a long frame cannot skip one.
    void onShownCountChanged(int previous, int current) override;

private:
    Parts parts_;
    std::vector<Types::Game::IntermediateChestInfo> intermediateChestInfos_;
    int prevFoundAdditionalWordsCount_ = 0;
};

} // namespace Korvalin::Lumetria::Game::UI::Game

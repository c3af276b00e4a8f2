#pragma once

#include "ui/PrizeChest.h"

namespace Engine::UI {
class RectTransform;
}

namespace Korvalin::Lumetria::Game::UI::Backgrounds {

// The gift chest in place of the last level of the current background's block: for the gift it
// leaves its row for the scroll content, opens, jumps to the middle of the screen, reports the
// gift and is gone.
class Chest final : public PrizeChest {
public:
    // The chest shows at this part of the skeleton's width.
    static constexpr float skeletonWidthFactor = 0.7f;
    static constexpr float levelWidthFactor = 0.5464f;

    explicit Chest(Engine::Anim::SkeletonAnimation* uiSkeleton = nullptr, Settings settings = {})
        : PrizeChest(uiSkeleton, std::move(settings)) {}

    // Scales the chest uniformly to levelWidth x 0.5464 / (skeleton width x 0.7).
    void init(float levelWidth);
    void setParentContainer(Engine::UI::RectTransform* uiRectTransformParent) { uiRectTransformParent_ = uiRectTransformParent; }
    // The chest's rectangle fills its parent.
    void setupPos();
    void doAnimUpdateProgress() { playProgress("OnExtraCollect"); }
    // Moves under the parent container first, where it can leave its row, then opens.
    void doAnimCompleteProgress();

private:
    void onPrizeJumpEnded() override;

    Engine::UI::RectTransform* uiRectTransformParent_ = nullptr;
};

} // namespace Korvalin::Lumetria::Game::UI::Backgrounds

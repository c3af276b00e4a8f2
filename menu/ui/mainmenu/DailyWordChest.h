#pragma once

#include "ui/PrizeChest.h"

namespace Korvalin::Lumetria::Game::UI::MainMenu {

// The daily-word window's chest: it nods when new letters are shown and, for a complete word,
// opens, jumps to the middle of the screen, asks for its gift and comes back to its place.
class DailyWordChest final : public PrizeChest {
public:
    static constexpr const char* skeletonPath = "Skeletons/DailyWordChest";
    // The skeleton shows at this part of the width it is scaled to.
    static constexpr float skeletonWidthFactor = 0.6f;

    explicit DailyWordChest(Engine::Anim::SkeletonAnimation* uiSkeleton = nullptr, Settings settings = {})
        : PrizeChest(uiSkeleton, std::move(settings)) {}

    // Scales the chest uniformly (depth kept) to parentWidth / (the skeleton's width x 0.6).
    void init(float parentWidth);
    void doAnimUpdateProgress() { playProgress("OnExtraCollect"); }

protected:
    void onPrizeJumpEnded() override;
};

} // namespace Korvalin::Lumetria::Game::UI::MainMenu

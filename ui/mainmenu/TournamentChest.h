#pragma once

#include "ui/PrizeChest.h"

namespace Engine::UI {
class RectTransform;
}

namespace Korvalin::Lumetria::Game::UI::MainMenu {

// The chest in a standings row, shown in the current player's row of an ended tournament won
// in a prize place: for the prize it opens, leaves the row for a layer over the window, flies
// to the middle of the screen, reports its gift and is gone, back in its row hidden, so a table
// that keeps its rows finds it there for its next filling.
class TournamentChest final : public PrizeChest {
public:
    static constexpr const char* skeletonPath = "Skeletons/TournamentChest";
    // The skeleton shows at this part of the width it is scaled to.
    static constexpr float skeletonWidthFactor = 0.6f;

    explicit TournamentChest(Engine::Anim::SkeletonAnimation* uiSkeleton = nullptr, Settings settings = {})
        : PrizeChest(uiSkeleton, std::move(settings)) {}

    void onCreate() override;
    // Scales the chest uniformly to parentWidth / (the skeleton's width x 0.6).
    void init(float parentWidth);
    void doAnimUpdateProgress() { playProgress("OnExtraCollect"); }
    // Opens, moves under uiParent where it stands and jumps to the screen's middle.
    void doAnimCompleteProgress(Engine::UI::RectTransform* uiParent);
    // The layer it flies on; none before its prize and once it is back in its row.
    Engine::UI::RectTransform* getUIParent() const { return uiParent_; }

protected:
    void onPrizeJumpStarted() override;
    void onPrizeJumpEnded() override;

private:
    using PrizeChest::doAnimCompleteProgress;

    Engine::UI::RectTransform* uiParent_ = nullptr;
    std::weak_ptr<Engine::Object> rowParent_;
    Engine::Vector2 rowPos_;
};

} // namespace Korvalin::Lumetria::Game::UI::MainMenu

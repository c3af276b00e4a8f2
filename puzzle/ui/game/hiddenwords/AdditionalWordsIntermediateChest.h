#pragma once

#include "puzzle/ui/game/hiddenwords/AdditionalWordsChest.h"

namespace Korvalin::Lumetria::Game::UI::Game {

// A small chest on the hidden-words bar. When the shown count reaches it, it opens, jumps to
// the middle of the screen growing to full size, leaves the scene and asks for its gift.
class AdditionalWordsIntermediateChest final : public AdditionalWordsChest {
public:
    static constexpr const char* skeletonPath = "Skeletons/ChestIntermediate";
    static constexpr float smallScaleFactor = 0.45f;
    static constexpr float jumpScaleTimeFactor = 0.625f;

    explicit AdditionalWordsIntermediateChest(Engine::Anim::SkeletonAnimation* uiSkeleton = nullptr,
                                              Settings settings = {})
        : AdditionalWordsChest(uiSkeleton, std::move(settings)) {}

    // A chest object: the skeleton and the chest on one rectangle.
    static Engine::Template stockTemplate();

    // Starts small.
    void init();

    float getSmallScale() const { return smallScale_; }
    float getBigScale() const { return bigScale_; }

protected:
    void onPrizeJumpStarted() override;
    void onPrizeJumpEnded() override;

private:
    float smallScale_ = 1.0f;
    float bigScale_ = 1.0f;
};

} // namespace Korvalin::Lumetria::Game::UI::Game

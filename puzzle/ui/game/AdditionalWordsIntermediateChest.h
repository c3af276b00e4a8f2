#pragma once

#include "puzzle/ui/game/SkeletonSequence.h"
#include "ui/anim/Base.h"

namespace Engine::Anim {
class SkeletonAnimation;
}
namespace Korvalin::Lumetria::Game::Interfaces::Game {
class IAdditionalWordsIntermediateChestEvent;
}

namespace Korvalin::Lumetria::Game::UI::Game {

// A small chest on the hidden-words bar. When the shown count reaches it, it opens, jumps to
// the middle of the screen growing to full size, leaves the scene and asks for its gift.
class AdditionalWordsIntermediateChest final : public Anim::Base {
public:
    static constexpr const char* skeletonPath = "Skeletons/ChestIntermediate";
    static constexpr float screenWidthPart = 0.14f;
    static constexpr float smallScaleFactor = 0.45f;
    static constexpr float jumpMoveTime = 0.6666667f;
    static constexpr float jumpScaleTimeFactor = 0.625f;

    explicit AdditionalWordsIntermediateChest(Engine::Anim::SkeletonAnimation* uiSkeleton = nullptr,
                                              Settings settings = {})
        : Base(std::move(settings)), uiSkeleton_(uiSkeleton) {}

    // A chest object: the skeleton and the chest on one rectangle.
    static Engine::Template stockTemplate();

    void onCreate() override;
    // Starts small; its gift goes to callback.
    void init(Interfaces::Game::IAdditionalWordsIntermediateChestEvent* callback);
    void setupPos();
    void doAnimUpdateProgress();
    void doAnimCompleteProgress();

    float getSmallScale() const { return smallScale_; }
    float getBigScale() const { return bigScale_; }
    float getJumpTime() const { return jumpTime_; }
    Engine::Vector2 getSavedPos() const { return savedPos_; }
    Engine::Anim::SkeletonAnimation* getSkeleton() const { return uiSkeleton_; }

private:
    void onPrizeEnded();
    void onPrizeJumpEnded();

    Engine::Anim::SkeletonAnimation* uiSkeleton_;
    SkeletonSequence sequence_;
    Engine::Vector2 savedPos_;
    float jumpTime_ = 0.0f;
    Interfaces::Game::IAdditionalWordsIntermediateChestEvent* callback_ = nullptr;
    float smallScale_ = 1.0f;
    float bigScale_ = 1.0f;
};

} // namespace Korvalin::Lumetria::Game::UI::Game

#pragma once

#include "puzzle/ui/game/SkeletonSequence.h"
#include "ui/anim/Base.h"

#include <functional>

namespace Engine::Anim {
class SkeletonAnimation;
}

namespace Korvalin::Lumetria::Game::UI::Game {

// The chest at the end of the hidden-words bar: it nods at every bar update and, once every
// hidden word is found, opens, jumps to the middle of the screen, asks for its gift and comes
// back to its place.
class AdditionalWordsMainChest final : public Anim::Base {
public:
    using GiftEvent = std::function<void()>;

    static constexpr const char* skeletonPath = "Skeletons/ChestMain";
    static constexpr float screenWidthPart = 0.14f;
    static constexpr float jumpMoveTime = 0.6666667f;

    explicit AdditionalWordsMainChest(Engine::Anim::SkeletonAnimation* uiSkeleton = nullptr, Settings settings = {})
        : Base(std::move(settings)), uiSkeleton_(uiSkeleton) {}

    void onCreate() override;
    void init();
    void setGiftEvent(GiftEvent giftEvent) { giftEvent_ = std::move(giftEvent); }
    // Fills its parent.
    void setupPos();
    void doAnimUpdateProgress();
    void doAnimCompleteProgress();

    Engine::Vector2 getSavedPos() const { return savedPos_; }
    Engine::Anim::SkeletonAnimation* getSkeleton() const { return uiSkeleton_; }

private:
    void onPrizeEnded();
    void onPrizeJumpEnded();

    Engine::Anim::SkeletonAnimation* uiSkeleton_;
    SkeletonSequence sequence_;
    GiftEvent giftEvent_;
    Engine::Vector2 savedPos_;
};

} // namespace Korvalin::Lumetria::Game::UI::Game

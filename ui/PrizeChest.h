#pragma once

#include "engine/core/Signal.h"
#include "ui/SkeletonSequence.h"
#include "ui/anim/Base.h"

#include <functional>
#include <optional>
#include <string>

namespace Engine::Anim {
class SkeletonAnimation;
}

namespace Korvalin::Lumetria::Game::UI {

// A chest that pays a prize: its skeleton nods as progress comes in and, for the prize, opens
// ("OnPrize"), jumps to the middle of the screen ("OnPrizeJump") and reports its gift to the one
// handler set for it. Each kind decides what the nod reports and where the chest goes after.
class PrizeChest : public Anim::Base {
public:
    using GiftEvent = std::function<void()>;

    static constexpr float jumpMoveTime = 0.6666667f;

    void onCreate() override;
    // The gift goes to handler while owner's object lives; a later call replaces the handler.
    void setGiftEvent(const Engine::Component& owner, GiftEvent handler);
    // Opens and jumps to the middle of the screen, then reports the gift.
    void doAnimCompleteProgress();

    Engine::Anim::SkeletonAnimation* getSkeleton() const { return uiSkeleton_; }
    Engine::Vector2 getSavedPos() const { return savedPos_; }
    // The length of the jump's clip.
    float getJumpTime() const { return jumpTime_; }

protected:
    PrizeChest(Engine::Anim::SkeletonAnimation* uiSkeleton, Settings settings) : Base(std::move(settings)), uiSkeleton_(uiSkeleton) {}

    // Plays the nod once, then "idle" on and on, then then.
    void playProgress(const std::string& clip, std::function<void()> then = {});
    void playIdle() { sequence_.play("idle", true); }
    void reportGift() { giftEvent_.emit(); }
    // The chest has opened where it stands (savedPos), just before it flies.
    virtual void onPrizeJumpStarted() {}
    // The jump's clip is over: the kind puts the chest away and reports the gift.
    virtual void onPrizeJumpEnded() = 0;

private:
    void onPrizeEnded();

    Engine::Anim::SkeletonAnimation* uiSkeleton_;
    SkeletonSequence sequence_;
    Engine::Signal<> giftEvent_{"a chest's gift handler"};
    std::optional<Engine::Signal<>::Token> giftToken_;
    Engine::Vector2 savedPos_;
    float jumpTime_ = 0.0f;
};

} // namespace Korvalin::Lumetria::Game::UI

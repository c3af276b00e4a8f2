#pragma once

#include "engine/core/Signal.h"
#include "puzzle/ui/game/SkeletonSequence.h"
#include "ui/anim/Base.h"

#include <functional>
#include <optional>

namespace Engine::Anim {
class SkeletonAnimation;
}

namespace Korvalin::Lumetria::Game::UI::Game {

// A chest of the hidden-words bar: it nods at a bar update and, for its prize, opens, jumps
// to the middle of the screen and reports its gift to the one handler set for it.
class AdditionalWordsChest : public Anim::Base {
public:
    using GiftEvent = std::function<void()>;

    static constexpr float screenWidthPart = 0.14f;
    static constexpr float jumpMoveTime = 0.6666667f;

    void onCreate() override;
    // The gift goes to handler while owner's object lives; a later call replaces the handler.
    void setGiftEvent(const Engine::Component& owner, GiftEvent handler);
    // Fills its parent.
    void setupPos();
    void doAnimUpdateProgress();
    virtual void doAnimCompleteProgress();

    Engine::Vector2 getSavedPos() const { return savedPos_; }
    Engine::Anim::SkeletonAnimation* getSkeleton() const { return uiSkeleton_; }

protected:
    AdditionalWordsChest(Engine::Anim::SkeletonAnimation* uiSkeleton, Settings settings)
        : Base(std::move(settings)), uiSkeleton_(uiSkeleton) {}

    // The scale that shows the skeleton at screenWidthPart of the screen's width.
    float getFittingScale() const;
    // The jump has begun: the chest is on its way to the middle.
    virtual void onPrizeJumpStarted() {}
    // The jump is over: the kind decides where the chest goes and when its gift is reported.
    virtual void onPrizeJumpEnded() = 0;
    void reportGift() { giftEvent_.emit(); }
    void playIdle() { sequence_.play("idle", true); }

private:
    void onPrizeEnded();

    Engine::Anim::SkeletonAnimation* uiSkeleton_;
    SkeletonSequence sequence_;
    Engine::Vector2 savedPos_;
    Engine::Signal<> giftEvent_{"a hidden-words chest's gift handler"};
    std::optional<Engine::Signal<>::Token> giftToken_;
};

} // namespace Korvalin::Lumetria::Game::UI::Game

/*
 * Plays a chest's clips through a sequence and moves the chest to the screen's centre for the
 * prize. The end of one clip starts the next stage: OnPrize leads to onPrizeEnded, which starts
 * the move and OnPrizeJump together.
 */
#include "ui/PrizeChest.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Object.h"
#include "engine/core/Settings.h"

namespace Korvalin::Lumetria::Game::UI {

void PrizeChest::onCreate() {
    Base::onCreate();
    if (!uiSkeleton_ && object()) uiSkeleton_ = object()->getComponent<Engine::Anim::SkeletonAnimation>().get();
    sequence_.setSkeleton(uiSkeleton_);
}

void PrizeChest::setGiftEvent(const Engine::Component& owner, GiftEvent handler) {
    // Drops the earlier subscription, so this setter keeps one handler at a time.
    if (giftToken_) giftEvent_.unsubscribe(*giftToken_);
    giftToken_ = giftEvent_.subscribe(owner, std::move(handler));
}

void PrizeChest::playProgress(const std::string& clip, std::function<void()> then) {
    if (uiSkeleton_) uiSkeleton_->initialize();
    sequence_.play(clip, false, [this, then = std::move(then)] {
        // Idle starts first, so a clip begun by the continuation is not replaced by it.
        playIdle();
        if (then) then();
    });
}

void PrizeChest::doAnimCompleteProgress() {
    if (uiSkeleton_) {
        uiSkeleton_->initialize();
        const auto& data = uiSkeleton_->getSkeletonData();
        const auto* jump = data ? data->findAnimation("OnPrizeJump") : nullptr;
        jumpTime_ = jump ? jump->duration : 0.0f;
    }
    sequence_.play("OnPrize", false, [this] { onPrizeEnded(); });
}

void PrizeChest::onPrizeEnded() {
    if (!checkAlive("doAnimCompleteProgress")) return;
    savedPos_ = getGlobalPos();
    onPrizeJumpStarted();
    const Engine::Settings& settings = Engine::Settings::get();
    const Engine::Vector2 centre{static_cast<float>(settings.screenWidth) * 0.5f, static_cast<float>(settings.screenHeight) * 0.5f};
    // The move takes an offset: from (200, 300) to a centre of (540, 960) it is (340, 660).
    globalMoveAnim(centre - savedPos_, jumpMoveTime, false);
    sequence_.play("OnPrizeJump", false, [this] { onPrizeJumpEnded(); });
}

} // namespace Korvalin::Lumetria::Game::UI

/*
 * Plays a chest's clips and takes it on a round trip to the screen centre. The opening clip's end
 * saves the current position and starts the flight; the jump clip's end runs the gift event and
 * then puts the chest back. savedPos_ links the two stages, so it has to be taken before the move
 * begins.
 */
#include "puzzle/ui/game/AdditionalWordsMainChest.h"

#include "data/utils/ScreenUtils.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Settings.h"
#include "engine/ui/RectTransform.h"

namespace Korvalin::Lumetria::Game::UI::Game {

void AdditionalWordsMainChest::onCreate() {
    Base::onCreate();
    if (!uiSkeleton_ && object()) uiSkeleton_ = object()->getComponent<Engine::Anim::SkeletonAnimation>().get();
    sequence_.setSkeleton(uiSkeleton_);
}

void AdditionalWordsMainChest::init() {
    const float width = uiSkeleton_ ? uiSkeleton_->getSkeletonWidth() : 0.0f;
    const auto screenWidth = static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().x);
    // For a reference width of 1000 and a skeleton 280 wide the scale is 0.14 * 1000 / 280 = 0.5;
    // without a usable width it stays 1.
    setScale(width > 0.0f ? screenWidthPart * screenWidth / width : 1.0f);
}

void AdditionalWordsMainChest::setupPos() {
    auto* rect = liveRect("setupPos");
    if (!rect) return;
    rect->setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->setOffsetMin({0.0f, 0.0f});
    rect->setOffsetMax({0.0f, 0.0f});
}

void AdditionalWordsMainChest::doAnimUpdateProgress() {
    sequence_.play("OnExtraCollect", false, [this] { sequence_.play("idle", true); });
}

void AdditionalWordsMainChest::doAnimCompleteProgress() {
    sequence_.play("OnPrize", false, [this] { onPrizeEnded(); });
}

void AdditionalWordsMainChest::onPrizeEnded() {
    if (!checkAlive("doAnimCompleteProgress")) return;
    savedPos_ = getGlobalPos();
    const Engine::Settings& settings = Engine::Settings::get();
    const Engine::Vector2 centre{static_cast<float>(settings.screenWidth) * 0.5f,
                                 static_cast<float>(settings.screenHeight) * 0.5f};
    globalMoveAnim(centre - savedPos_, jumpMoveTime, true);
    sequence_.play("OnPrizeJump", false, [this] { onPrizeJumpEnded(); });
}

void AdditionalWordsMainChest::onPrizeJumpEnded() {
    if (giftEvent_) {
        // The copy keeps the callable alive until it returns, even if the handler calls
        // setGiftEvent and replaces the member.
        GiftEvent running = giftEvent_;
        running();
    }
    // Tested after the event, because the handler may have removed the chest; its transform is
    // touched only if it is still there.
    if (!checkAlive("doAnimCompleteProgress")) return;
    setGlobalPos(savedPos_);
    sequence_.play("idle", true);
}

} // namespace Korvalin::Lumetria::Game::UI::Game

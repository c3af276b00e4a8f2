#include "puzzle/ui/game/hiddenwords/AdditionalWordsChest.h"

#include "data/utils/ScreenUtils.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Settings.h"
#include "engine/ui/RectTransform.h"

namespace Korvalin::Lumetria::Game::UI::Game {

void AdditionalWordsChest::onCreate() {
    Base::onCreate();
    if (!uiSkeleton_ && object()) uiSkeleton_ = object()->getComponent<Engine::Anim::SkeletonAnimation>().get();
    sequence_.setSkeleton(uiSkeleton_);
}

void AdditionalWordsChest::setGiftEvent(const Engine::Component& owner, GiftEvent handler) {
    if (giftToken_) giftEvent_.unsubscribe(*giftToken_);
    giftToken_ = giftEvent_.subscribe(owner, std::move(handler));
}

float AdditionalWordsChest::getFittingScale() const {
    const float width = uiSkeleton_ ? uiSkeleton_->getSkeletonWidth() : 0.0f;
    const auto screenWidth = static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().x);
    return width > 0.0f ? screenWidthPart * screenWidth / width : 1.0f;
}

void AdditionalWordsChest::setupPos() {
    auto* rect = liveRect("setupPos");
    if (!rect) return;
    rect->setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->setOffsetMin({0.0f, 0.0f});
    rect->setOffsetMax({0.0f, 0.0f});
}

void AdditionalWordsChest::doAnimUpdateProgress() {
    sequence_.play("OnExtraCollect", false, [this] { playIdle(); });
}

void AdditionalWordsChest::doAnimCompleteProgress() {
    sequence_.play("OnPrize", false, [this] { onPrizeEnded(); });
}

void AdditionalWordsChest::onPrizeEnded() {
    if (!checkAlive("doAnimCompleteProgress")) return;
    savedPos_ = getGlobalPos();
    const Engine::Settings& settings = Engine::Settings::get();
    const Engine::Vector2 centre{static_cast<float>(settings.screenWidth) * 0.5f,
                                 static_cast<float>(settings.screenHeight) * 0.5f};
    globalMoveAnim(centre - savedPos_, jumpMoveTime, true);
    sequence_.play("OnPrizeJump", false, [this] { onPrizeJumpEnded(); });
    onPrizeJumpStarted();
}

} // namespace Korvalin::Lumetria::Game::UI::Game

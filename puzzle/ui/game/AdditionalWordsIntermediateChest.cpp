/*
 * Runs a chest's animations as a chain in which the end of one clip starts the next stage.
 * doAnimCompleteProgress plays the opening clip, onPrizeEnded sends the chest to the screen centre
 * while it grows, and onPrizeJumpEnded removes it and reports the gift. jumpTime_, read at the
 * start of the chain, is used one stage later to time the growth. init derives both scales from
 * the skeleton's width, so the skeleton has to be known by then, from the constructor or from
 * onCreate.
 */
#include "puzzle/ui/game/AdditionalWordsIntermediateChest.h"

#include "data/utils/ScreenUtils.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Settings.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/interfaces/game/IAdditionalWordsIntermediateChestEvent.h"

namespace Korvalin::Lumetria::Game::UI::Game {

Engine::Template AdditionalWordsIntermediateChest::stockTemplate() {
    return [](const std::shared_ptr<Engine::Object>& root) {
        auto* rect = root->addComponent<Engine::UI::RectTransform>().get();
        rect->setSizeDelta({0.0f, 0.0f});
        auto skeleton = root->addComponent<Engine::Anim::SkeletonAnimation>();
        skeleton->setSkeletonData(Engine::Anim::SkeletonData::load(skeletonPath));
        skeleton->setStartingAnimation("idle", true);
        root->addComponent<AdditionalWordsIntermediateChest>(skeleton.get());
    };
}

void AdditionalWordsIntermediateChest::onCreate() {
    Base::onCreate();
    if (!uiSkeleton_ && object()) uiSkeleton_ = object()->getComponent<Engine::Anim::SkeletonAnimation>().get();
    sequence_.setSkeleton(uiSkeleton_);
}

void AdditionalWordsIntermediateChest::init(Interfaces::Game::IAdditionalWordsIntermediateChestEvent* callback) {
    callback_ = callback;
    const float width = uiSkeleton_ ? uiSkeleton_->getSkeletonWidth() : 0.0f;
    const auto screenWidth = static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().x);
    // The full-size chest spans a fixed part of the reference width. With a width of 1000 and a
    // skeleton 200 wide, this gives 0.14 * 1000 / 200 = 0.7, and the small scale is 0.7 * 0.45 =
    // 0.315. A missing skeleton or zero width falls back to 1, which also avoids dividing by zero.
    bigScale_ = width > 0.0f ? screenWidthPart * screenWidth / width : 1.0f;
    smallScale_ = bigScale_ * smallScaleFactor;
    setScale(smallScale_);
}

void AdditionalWordsIntermediateChest::setupPos() {
    auto* rect = liveRect("setupPos");
    if (!rect) return;
    rect->setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->setOffsetMin({0.0f, 0.0f});
    rect->setOffsetMax({0.0f, 0.0f});
}

void AdditionalWordsIntermediateChest::doAnimUpdateProgress() {
    sequence_.play("OnExtraCollect", false, [this] { sequence_.play("idle", true); });
}

void AdditionalWordsIntermediateChest::doAnimCompleteProgress() {
    // Cleared first, so a missing skeleton or clip leaves 0 and not the duration of an earlier
    // run.
    jumpTime_ = 0.0f;
    if (uiSkeleton_ && uiSkeleton_->getSkeletonData()) {
        if (const auto* jump = uiSkeleton_->getSkeletonData()->findAnimation("OnPrizeJump")) jumpTime_ = jump->duration;
    }
    sequence_.play("OnPrize", false, [this] { onPrizeEnded(); });
}

void AdditionalWordsIntermediateChest::onPrizeEnded() {
    if (!checkAlive("doAnimCompleteProgress")) return;
    savedPos_ = getGlobalPos();
    const Engine::Settings& settings = Engine::Settings::get();
    const Engine::Vector2 centre{static_cast<float>(settings.screenWidth) * 0.5f,
                                 static_cast<float>(settings.screenHeight) * 0.5f};
    // The tween gets an offset, not a target: from (200, 300) on a 1080 by 1920 screen it is (340,
    // 660).
    globalMoveAnim(centre - savedPos_, jumpMoveTime, true);
    sequence_.play("OnPrizeJump", false, [this] { onPrizeJumpEnded(); });
    // Growth follows the clip's length, unlike the move: a clip of 1 second gives 0.625 seconds.
    scaleAnim({bigScale_, bigScale_}, jumpTime_ * jumpScaleTimeFactor, true);
}

void AdditionalWordsIntermediateChest::onPrizeJumpEnded() {
    // Copied before the owner is destroyed, so the gift call at the end reads a local and not a
    // member.
    auto* callback = callback_;
    if (auto owner = getObject(); owner && !owner->isDestroyed()) Engine::Object::destroy(owner);
    sequence_.play("idle", true);
    if (callback) callback->onGift();
}

} // namespace Korvalin::Lumetria::Game::UI::Game

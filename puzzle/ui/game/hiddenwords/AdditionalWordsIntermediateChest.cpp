/*
 * Builds the small chest and carries it through its prize jump: init derives both scales, the
 * start of the jump grows it to the big one, and the end removes it and reports its gift.
 */
#include "puzzle/ui/game/hiddenwords/AdditionalWordsIntermediateChest.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace Korvalin::Lumetria::Game::UI::Game {

Engine::Template AdditionalWordsIntermediateChest::stockTemplate() {
    return [](const std::shared_ptr<Engine::Object>& root) {
        auto* rect = root->addComponent<Engine::UI::RectTransform>().get();
        rect->setSizeDelta({0.0f, 0.0f});
        auto skeleton = root->addComponent<Engine::Anim::SkeletonAnimation>();
        skeleton->setSkeletonData(Engine::Anim::SkeletonData::load(skeletonPath));
        skeleton->setStartingAnimation("idle", true);
        // The chest takes the skeleton's pointer, so the skeleton has to be added first.
        root->addComponent<AdditionalWordsIntermediateChest>(skeleton.get());
    };
}

void AdditionalWordsIntermediateChest::init() {
    bigScale_ = getFittingScale();
    smallScale_ = bigScale_ * smallScaleFactor;
    setScale(smallScale_);
}

void AdditionalWordsIntermediateChest::onPrizeJumpStarted() {
    // Growing takes 0.625 of the jump's time: a jump of 0.8 seconds gives a growth of 0.5.
    scaleAnim({bigScale_, bigScale_}, getJumpTime() * jumpScaleTimeFactor, true);
}

void AdditionalWordsIntermediateChest::onPrizeJumpEnded() {
    // The object goes at the end of the frame, so the gift is still reported from here.
    if (auto owner = getObject(); owner && !owner->isDestroyed()) Engine::Object::destroy(owner);
    playIdle();
    reportGift();
}

} // namespace Korvalin::Lumetria::Game::UI::Game

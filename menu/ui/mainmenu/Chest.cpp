/*
 * Sizes the menu's star chest to a share of the screen's width and passes on what its animations
 * report. The progress animation is given a callback that emits the update signal; the prize
 * animation ends in onPrizeJumpEnded, which reports the gift and puts the chest back at its saved
 * place.
 */
#include "menu/ui/mainmenu/Chest.h"

#include "data/utils/ScreenUtils.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace Korvalin::Lumetria::Game::UI::MainMenu {

void Chest::init() {
    auto* skeleton = getSkeleton();
    const float width = skeleton ? skeleton->getSkeletonWidth() : 0.0f;
    const float height = skeleton ? skeleton->getSkeletonHeight() : 0.0f;
    if (width <= 0.0f || height <= 0.0f) {
        Engine::Log::error("UI::MainMenu::Chest: the star chest's skeleton has no size");
        return;
    }
    auto* rect = liveRect("init");
    if (!rect) return;
    const auto referenceWidth = static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().x);
    // On a reference screen 1000 units wide, a skeleton 200 wide gets 0.14 x 1000 / 200 = 0.7.
    const float horizontal = screenWidthPart * referenceWidth / width;
    rect->setLocalScale({horizontal, horizontal / (width / height), rect->getLocalScale().z});
}

void Chest::setUpdateEvent(const Engine::Component& owner, UpdateEvent handler) {
    if (updateToken_) updateEvent_.unsubscribe(*updateToken_);
    updateToken_ = updateEvent_.subscribe(owner, std::move(handler));
}

void Chest::doAnimUpdateProgress() {
    playProgress("OnStarsCollect", [this] { updateEvent_.emit(); });
}

void Chest::onPrizeJumpEnded() {
    reportGift();
    // The gift is reported first, so the chest is checked again before its place and idle are
    // touched.
    if (!checkAlive("doAnimCompleteProgress")) return;
    setGlobalPos(getSavedPos());
    playIdle();
}

} // namespace Korvalin::Lumetria::Game::UI::MainMenu

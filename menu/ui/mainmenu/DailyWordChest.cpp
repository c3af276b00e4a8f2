/*
 * Scales the daily-word chest to the width it is given and, once its prize jump has ended, reports
 * the gift and returns the chest to its saved place.
 */
#include "menu/ui/mainmenu/DailyWordChest.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace Korvalin::Lumetria::Game::UI::MainMenu {

void DailyWordChest::init(float parentWidth) {
    const float width = getSkeleton() ? getSkeleton()->getSkeletonWidth() : 0.0f;
    if (width <= 0.0f) {
        Engine::Log::error("UI::MainMenu::DailyWordChest: the chest's skeleton has no width");
        return;
    }
    auto* rect = liveRect("init");
    if (!rect) return;
    // For a parentWidth of 120 and a skeleton 400 wide the scale is 120 / (400 x 0.6) = 0.5, so
    // the chest is drawn 200 wide, more than the 120 asked for.
    const float scale = parentWidth / (width * skeletonWidthFactor);
    rect->setLocalScale({scale, scale, rect->getLocalScale().z});
}

void DailyWordChest::onPrizeJumpEnded() {
    reportGift();
    if (!checkAlive("doAnimCompleteProgress")) return;
    setGlobalPos(getSavedPos());
    playIdle();
}

} // namespace Korvalin::Lumetria::Game::UI::MainMenu

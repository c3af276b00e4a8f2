/*
 * Sizes the gift chest to its level and carries it through the gift: it changes parent, plays the
 * opening of PrizeChest, and at the end of the jump reports and destroys itself. The parent
 * container has to be set before the opening starts.
 */
#include "menu/ui/backgrounds/Chest.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace Korvalin::Lumetria::Game::UI::Backgrounds {

void Chest::init(float levelWidth) {
    auto* rect = liveRect("init");
    if (!rect) return;
    const float width = getSkeleton() ? getSkeleton()->getSkeletonWidth() : 0.0f;
    // Covers a missing skeleton too, and keeps the division below from dividing by zero.
    if (width <= 0.0f) {
        Engine::Log::error("UI.Backgrounds.Chest: the chest's skeleton has no width");
        return;
    }
    // For a level 100 wide and a skeleton 200 wide: 54.64 / 140, a scale of about 0.39.
    const float scale = levelWidth * levelWidthFactor / (width * skeletonWidthFactor);
    const Engine::Vector3 current = rect->getLocalScale();
    rect->setLocalScale({scale, scale, current.z});
}

void Chest::setupPos() {
    auto* rect = liveRect("setupPos");
    if (!rect) return;
    rect->setOffsetMin({0.0f, 0.0f});
    rect->setOffsetMax({0.0f, 0.0f});
}

void Chest::doAnimCompleteProgress() {
    auto* rect = liveRect("doAnimCompleteProgress");
    if (!rect) return;
    // Over the rows of every panel while it flies; the world position stays.
    if (uiRectTransformParent_) rect->setParent(uiRectTransformParent_, true);
    PrizeChest::doAnimCompleteProgress();
}

void Chest::onPrizeJumpEnded() {
    // Reported first, while the chest still exists. After the destruction Level::getChest returns
    // null for it.
    reportGift();
    if (auto owner = getObject()) Engine::Object::destroy(owner);
}

} // namespace Korvalin::Lumetria::Game::UI::Backgrounds

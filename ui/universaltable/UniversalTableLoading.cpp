/*
 * Sizes the loading indicator by scaling its object; onCreate must have found the skeleton before
 * setWidth is called.
 */
#include "ui/universaltable/UniversalTableLoading.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

#include <stdexcept>

namespace Korvalin::Lumetria::Game::UI::UniversalTable {

void UniversalTableLoading::onCreate() {
    uiSkeleton_ = object()->getComponent<Engine::Anim::SkeletonAnimation>().get();
    if (!uiSkeleton_) throw std::logic_error("UI::UniversalTable::UniversalTableLoading: the indicator's object has no skeleton");
}

void UniversalTableLoading::setWidth(float width) {
    float own = uiSkeleton_->getSkeletonWidth();
    // Guards the division below; the scale then stays as it was.
    if (own <= 0.0f) {
        Engine::Log::error("UI::UniversalTable::UniversalTableLoading: the indicator's skeleton has no width");
        return;
    }
    // A skeleton 200 wide that should be 50 wide gets a scale of 0.25 on both x and y, so its
    // proportions hold.
    float scale = width / own;
    Engine::UI::RectTransform::of(object())->setLocalScale({scale, scale, 1.0f});
}

} // namespace Korvalin::Lumetria::Game::UI::UniversalTable

#include "ui/mainmenu/TournamentChest.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

#include <stdexcept>

namespace Korvalin::Lumetria::Game::UI::MainMenu {

void TournamentChest::onCreate() {
    uiSkeleton_ = object()->getComponent<Engine::Anim::SkeletonAnimation>().get();
    if (!uiSkeleton_) throw std::logic_error("UI::MainMenu::TournamentChest: the chest's object has no skeleton");
}

void TournamentChest::init(float parentWidth) {
    float width = uiSkeleton_->getSkeletonWidth();
    if (width <= 0.0f) {
        Engine::Log::error("UI::MainMenu::TournamentChest: the chest's skeleton has no width");
        return;
    }
    float scale = parentWidth / (width * skeletonWidthFactor);
    Engine::UI::RectTransform::of(object())->setLocalScale({scale, scale, 1.0f});
}

} // namespace Korvalin::Lumetria::Game::UI::MainMenu

/*
 * Moves the chest out of its standings row for the prize flight and puts it back afterwards.
 * doAnimCompleteProgress stores the target layer before the base animation starts, because
 * onPrizeJumpStarted reads it and stays in the row without one.
 */
#include "ui/mainmenu/TournamentChest.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

#include <stdexcept>

namespace Korvalin::Lumetria::Game::UI::MainMenu {

void TournamentChest::onCreate() {
    PrizeChest::onCreate();
    if (!getSkeleton()) throw std::logic_error("UI::MainMenu::TournamentChest: the chest's object has no skeleton");
}

void TournamentChest::init(float parentWidth) {
    float width = getSkeleton()->getSkeletonWidth();
    if (width <= 0.0f) {
        Engine::Log::error("UI::MainMenu::TournamentChest: the chest's skeleton has no width");
        return;
    }
    // For a parent 120 wide and a skeleton 200 wide the scale is 120 / (200 x 0.6) = 1.
    float scale = parentWidth / (width * skeletonWidthFactor);
    Engine::UI::RectTransform::of(object())->setLocalScale({scale, scale, 1.0f});
}

void TournamentChest::doAnimCompleteProgress(Engine::UI::RectTransform* uiParent) {
    uiParent_ = uiParent;
    PrizeChest::doAnimCompleteProgress();
}

void TournamentChest::onPrizeJumpStarted() {
    // Out of the row and its scroll mask, where it stands, so its flight is seen whole.
    if (!uiParent_) return;
    // The row and the position in it are read before setParent, since they are needed for the way
    // back.
    rowParent_ = object()->getParent();
    rowPos_ = getPos();
    object()->setParent(uiParent_->getObject());
    setGlobalPos(getSavedPos());
}

void TournamentChest::onPrizeJumpEnded() {
    reportGift();
    // Checked after the gift report, so a chest no longer alive by then is left alone.
    if (!checkAlive("doAnimCompleteProgress")) return;
    // The row is held weakly: if it went away during the flight, the chest is just hidden where it
    // is.
    if (auto row = rowParent_.lock(); row && !row->isDestroyed()) {
        object()->setParent(row);
        setPos(rowPos_);
    }
    uiParent_ = nullptr;
    object()->setActive(false);
    playIdle();
}

} // namespace Korvalin::Lumetria::Game::UI::MainMenu

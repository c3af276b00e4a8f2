/*
 * Ties a skeleton's events to one crossword cell, with onCreate subscribing and setData naming the
 * cell and placing the object over it. The order of the two does not matter for the subscriptions,
 * since the cell is looked up only when an event fires; an event before setData opens nothing.
 */
#include "puzzle/ui/game/hints/HintCellAnim.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/ui/game/crossword/CrosswordCell.h"

namespace Korvalin::Lumetria::Game::UI::Game {

void HintCellAnim::onCreate() {
    if (!skeletonGraphic_ && object()) skeletonGraphic_ = object()->getComponent<Engine::Anim::SkeletonAnimation>().get();
    if (!skeletonGraphic_) return;
    // Both hold the hint weakly: they end with its object.
    skeletonGraphic_->getUserEvent().subscribe(
        *this, [this](const Engine::Anim::TrackEntry&, const Engine::Anim::SkeletonData::Event&) {
            if (CrosswordCell* cell = getUICell()) cell->open(false, false, false);
        });
    skeletonGraphic_->getCompleteEvent().subscribe(*this, [this](const Engine::Anim::TrackEntry&) {
        if (auto owner = getObject()) Engine::Object::destroy(owner);
    });
}

// The raw pointer is given out only while the weak handle locks and the object is not marked
// destroyed, because a shared pointer held elsewhere can keep a destroyed object in memory.
CrosswordCell* HintCellAnim::getUICell() const {
    auto held = uiCellObject_.lock();
    return held && !held->isDestroyed() ? uiCell_ : nullptr;
}

void HintCellAnim::setData(CrosswordCell& uiCell) {
    uiCell_ = &uiCell;
    uiCellObject_ = uiCell.getObject();
    auto* rect = Engine::UI::RectTransform::of(object());
    if (!rect) return;
    Engine::Vector2 pos = uiCell.getGlobalPos();
    rect->setPosition({pos.x, pos.y, 0.0f});
    float scale = uiCell.getParentScale();
    rect->setLocalScale({scale, scale, 1.0f});
}

} // namespace Korvalin::Lumetria::Game::UI::Game

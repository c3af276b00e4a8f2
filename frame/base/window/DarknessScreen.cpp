/*
 * Implements a clickable layer whose visible state is its object's own active flag. Showing it can
 * store a click handler and hiding it drops that handler; an optional shade elsewhere in the tree
 * follows both. The shade and the object it lifts are held weakly, so either may disappear without
 * the layer being told, and the shade's place is worked out again at each show.
 */
#include "frame/base/window/DarknessScreen.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frame/base/window/ScreenCover.h"

namespace Korvalin::Lumetria::Game::Managers::Window {

DarknessScreen& DarknessScreen::create(const std::shared_ptr<Engine::Object>& parent, const std::string& name,
                                       Engine::Color layerColor) {
    auto object = ScreenCover::create(name, parent).getObject();
    object->addComponent<Engine::UI::Image>()->setColor(layerColor);
    auto& darkness = *object->addComponent<DarknessScreen>();
    object->setActive(false);
    return darkness;
}

// Reads the object's own flag, not that of its parents. Without an object both this check and
// checkHidePossibility are false, so neither is simply the opposite of the other.
bool DarknessScreen::checkShowPossibility() const { return object() && !object()->isActiveSelf(); }

bool DarknessScreen::checkHidePossibility() const { return object() && object()->isActiveSelf(); }

void DarknessScreen::setShade(std::weak_ptr<Engine::Object> shade, std::weak_ptr<Engine::Object> lifted) {
    shade_ = std::move(shade);
    lifted_ = std::move(lifted);
    placeShade();
}

void DarknessScreen::placeShade() const {
    auto shade = shade_.lock();
    auto lifted = lifted_.lock();
    // Sibling indexes can be compared only under one parent, so nothing moves when the parents
    // differ or either object is gone.
    if (!shade || !lifted || shade->parent() != lifted->parent()) return;
    // With the shade at 1 and the lifted object at 4, removal drops the lifted one to 3, so index
    // 3 puts the shade right before it. With the shade at 5 and the lifted object at 2, index 2
    // pushes the lifted one up to 3.
    const std::size_t at = lifted->getSiblingIndex();
    const std::size_t own = shade->getSiblingIndex();
    if (own + 1 == at) return;
    // Taken out first, the shade leaves a gap below what it lifts when it stood before it.
    shade->setSiblingIndex(own < at ? at - 1 : at);
}

void DarknessScreen::show() {
    if (auto owner = getObject(); owner && owner->checkAlive("DarknessScreen::show")) owner->setActive(true);
    if (auto shade = shade_.lock()) {
        placeShade();
        shade->setActive(true);
    }
}

void DarknessScreen::show(ClickedEvent clickedEvent) {
    clickedEvent_ = std::move(clickedEvent);
    show();
}

void DarknessScreen::hide() {
    clickedEvent_ = nullptr;
    if (auto owner = getObject(); owner && owner->checkAlive("DarknessScreen::hide")) owner->setActive(false);
    if (auto shade = shade_.lock()) shade->setActive(false);
}

void DarknessScreen::onPointerClick(const Engine::UI::PointerEvent& event) {
    (void)event;
    if (!clickedEvent_) return;
    // A copy: the handler may close the window or hide the layer, which resets it.
    ClickedEvent running = clickedEvent_;
    running();
}

} // namespace Korvalin::Lumetria::Game::Managers::Window

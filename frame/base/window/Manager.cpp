/*
 * Keeps the open windows in order and moves one dimming layer so that it lies just under the
 * newest. A push shows the layer for the first window, a pop hides it after the last, and both
 * then place it under the window now on top. A click on the layer goes to that top window. Windows
 * are held as raw pointers paired with weak references to their objects, and getTop checks the
 * reference before giving out the pointer.
 */
#include "frame/base/window/Manager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/WeakCallback.h"
#include "frame/base/window/DarknessScreen.h"

namespace Korvalin::Lumetria::Game::Managers::Window {

void Manager::onCreate() {
    MonoSingleton<Manager>::onCreate();
    init();
}

void Manager::init() {
    // The dimming screen is optional: without one the stack still counts windows, and the placing
    // and showing steps are skipped.
    if (uiDarknessScreen_) {
        uiDarknessScreen_->setClickedEvent(Engine::weakCallback(*this, [this] { onDarknessScreenClicked(); }));
    } else {
        Engine::Log::error("Managers::Window::Manager: no dimming screen is set");
    }
    uiLogics_.clear();
}

void Manager::pushUILogic(UILogic& uiLogic) {
    uiLogics_.push_back({&uiLogic, uiLogic.getWindowObject()});
    // The layer forgets its handler when hidden: it takes it again with every first window.
    if (uiLogics_.size() == 1 && uiDarknessScreen_ && uiDarknessScreen_->checkShowPossibility()) {
        uiDarknessScreen_->show(Engine::weakCallback(*this, [this] { onDarknessScreenClicked(); }));
    }
    placeDarknessUnder(uiLogic.getWindowObject().get());
}

void Manager::popUILogic() {
    if (uiLogics_.empty()) {
        Engine::Log::error("Managers::Window::Manager: a window was popped from an empty stack");
        return;
    }
    uiLogics_.pop_back();
    if (uiLogics_.empty() && uiDarknessScreen_ && uiDarknessScreen_->checkHidePossibility()) uiDarknessScreen_->hide();
    // If the window now on top has lost its object, getTop gives null and the layer stays where it
    // was.
    if (UILogic* top = getTop()) placeDarknessUnder(top->getWindowObject().get());
}

void Manager::placeDarknessUnder(Engine::Object* window) {
    Engine::Object* darkness = uiDarknessScreen_ ? uiDarknessScreen_->object() : nullptr;
    if (!darkness || !window || darkness == window) return;
    // A layer without a parent would match the root of the window's tree in the climb below, so it
    // is ruled out together with a failed climb, which ends in null.
    const auto layer = darkness->getParent();
    // The window may stand deeper in the scene: its ancestor beside the layer is what it covers.
    Engine::Object* beside = window;
    while (beside && beside->getParent() != layer) beside = beside->getParent().get();
    if (!beside || !layer) return;
    // Everything drawn before the window is dimmed, whatever was built after the layer.
    const std::size_t index = beside->getSiblingIndex();
    // With the layer at 0 and the window's ancestor at 3, taking the layer out shifts the ancestor
    // to 2, so index 2 is the place just under it. With the layer at 3 and the ancestor at 1,
    // index 1 pushes the ancestor to 2.
    const std::size_t own = darkness->getSiblingIndex();
    if (own + 1 == index) return;
    darkness->setSiblingIndex(own < index ? index - 1 : index);
}

Manager::UILogic* Manager::getTop() const {
    if (uiLogics_.empty()) return nullptr;
    const Entry& top = uiLogics_.back();
    auto held = top.object.lock();
    // An object can still be held by someone after it was destroyed, so a successful lock alone
    // does not prove that the window may be called.
    if (!held || held->isDestroyed()) return nullptr;
    return top.uiLogic;
}

void Manager::onDarknessScreenClicked() {
    if (uiLogics_.empty()) {
        Engine::Log::error("NO");
        return;
    }
    UILogic* top = getTop();
    if (!top) {
        Engine::Log::error("Managers::Window::Manager: the top window is gone");
        return;
    }
    if (!top->getIsLock() && !top->getIsCantCloseWindow()) top->hideAnim();
}

} // namespace Korvalin::Lumetria::Game::Managers::Window

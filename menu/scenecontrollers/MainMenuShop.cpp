/*
 * Connects the main menu to the shop's control panel and the shop screen. A click hides a group of
 * menu elements, waits, then shows the shop; the screen's hidden event brings the same elements
 * back. The list of hidden elements carries the state between these two steps.
 */
#include "menu/scenecontrollers/MainMenu.h"

#include "data/awaiters/TimeTaskAwaiter.h"
#include "data/internaldata/Manager.h"
#include "data/time/Manager.h"
#include "engine/core/Object.h"
#include "engine/core/WeakCallback.h"
#include "frame/base/HeldFlow.h"
#include "shop/ShopControlPanel.h"
#include "shop/ShopScreen.h"
#include "ui/anim/EmergenceAndDisappearance.h"

#include <utility>

namespace Korvalin::Lumetria::Game::SceneControllers {

void MainMenu::initShop() {
    auto& panel = *refs_.uiShopControlPanel;
    panel.setExclamationMarkEvent(Engine::weakCallback(*this, [this](bool isEnabled) { onShopExclamationMark(isEnabled); }));
    panel.setShopClickEvent(Engine::weakCallback(*this, [this] { runHeldFlow(*this, onShopClicked()); }));
    panel.setCoinsCount(model().getCoinsCount());
    panel.init();
    auto& shop = *refs_.uiShopScreen;
    shop.init(UI::Shop::ShopScreen::Place::mainMenu);
    shop.pushScreenHiddenEvent(Engine::weakCallback(*this, [this] { onShopScreenHidden(); }));
    shop.setProducts(model().getShopProducts());
}

Engine::Async<void> MainMenu::onShopClicked() {
    if (!checkIsInputAllowed()) co_return;
    isShopOpened_ = true;
    // What goes now comes back when the shop closes, whatever changes meanwhile.
    hiddenForShop_ = getMenuGroup(false);
    for (auto* element : hiddenForShop_) element->hideAnim();
    co_await managers_.timeManager->addTask(sceneChangeDelay);
    // The scene may have gone during the wait, and then the shop must not be opened.
    if (getObject()->isDestroyed()) co_return;
    refs_.uiShopScreen->addFullProducts();
    refs_.uiShopScreen->show(false);
}

void MainMenu::onShopScreenHidden() {
    isShopOpened_ = false;
    // The list is taken out and the member emptied before the early return, so a closing during a
    // scene change leaves no old elements behind and starts no show animation.
    auto hidden = std::move(hiddenForShop_);
    hiddenForShop_.clear();
    if (isSceneChangeStarted_) return;
    for (auto* element : hidden) element->showAnim();
}

void MainMenu::onShopExclamationMark(bool isEnabled) { refs_.uiShopScreen->setExclamationMarkStatus(isEnabled); }

} // namespace Korvalin::Lumetria::Game::SceneControllers

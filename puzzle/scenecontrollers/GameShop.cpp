/*
 * Opens the shop over the puzzle and brings the puzzle back when it closes; isShopOpened_ is set
 * on an accepted opening and cleared by onShopScreenHidden.
 */
#include "puzzle/scenecontrollers/Game.h"

#include "engine/core/Log.h"
#include "shop/ShopScreen.h"

namespace Korvalin::Lumetria::Game::SceneControllers {

Engine::Async<void> Game::onShopClicked() { return openShopAsync({}); }

Engine::Async<void> Game::openShopAsync(std::string noteTextID) {
    if (isShopOpened_ || isSceneChangeStarted_ || isVictoryLocked_) co_return;
    auto* shopScreen = board_->getShopScreen();
    if (!shopScreen) {
        Engine::Log::error("SceneControllers.Game: the scene has no shop screen to open");
        co_return;
    }
    // Raised before the wait, so a second call during the delay ends at the first check.
    isShopOpened_ = true;
    board_->hideElementsButShopControlPanel();
    board_->hideCrossword();
    co_await waitFrameTimer(sceneChangeDelay);
    shopScreen->addFullProducts();
    // With no reason left over from an earlier opening, closing brings the board back instead of
    // taking the acquisition path.
    shopOpeningReason_ = ShopOpeningReason::none;
    shopScreen->setOpeningNote(std::move(noteTextID));
    shopScreen->show(false);
}

void Game::onShopScreenHidden() {
    isShopOpened_ = false;
    if (shopOpeningReason_ == ShopOpeningReason::acquisitionAdditionalWords) {
        onAcquisitionShopReturned();
        return;
    }
    // A scene being left keeps its elements hidden.
    if (isSceneChangeStarted_) return;
    board_->showElementsButShopControlPanel();
    board_->showCrossword();
}

void Game::onShopExclamationMark(bool isEnabled) {
    if (auto* shopScreen = board_->getShopScreen()) shopScreen->setExclamationMarkStatus(isEnabled);
}

} // namespace Korvalin::Lumetria::Game::SceneControllers

#include "puzzle/scenecontrollers/Game.h"

#include "engine/core/Log.h"

namespace Korvalin::Lumetria::Game::SceneControllers {

// The scene has no shop screen yet: the route says so instead of leaving the player's tap
// unanswered without a trace.
Engine::Async<void> Game::onShopClicked() {
    shopOpeningReason_ = ShopOpeningReason::none;
    Engine::Log::error("SceneControllers.Game: the scene has no shop screen to open");
    co_return;
}

void Game::onShopScreenHidden() {
    if (shopOpeningReason_ == ShopOpeningReason::acquisitionAdditionalWords) onAcquisitionShopReturned();
}

void Game::onShopExclamationMark(bool) {}

} // namespace Korvalin::Lumetria::Game::SceneControllers

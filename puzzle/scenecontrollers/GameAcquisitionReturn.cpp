#include "puzzle/scenecontrollers/Game.h"

#include "engine/core/Log.h"

namespace Korvalin::Lumetria::Game::SceneControllers {

// The end-of-level offer is not in the scene yet, so nothing can have opened the shop for it.
void Game::onAcquisitionShopReturned() {
    Engine::Log::error("SceneControllers.Game: the shop closed for the end-of-level offer, which the scene does not have");
}

} // namespace Korvalin::Lumetria::Game::SceneControllers

/*
 * Passes the level's start, its scene events and element interactions from the game scene to the
 * tutorial controller. The shown and end events go through only after a successful initTutorial,
 * while interactions need only a controller to exist.
 */
#include "puzzle/scenecontrollers/Game.h"

#include "engine/core/Log.h"
#include "puzzle/ui/tutorial/Controller.h"
#include "puzzle/ui/tutorial/Element.h"

namespace Korvalin::Lumetria::Game::SceneControllers {

// The board is checked too, so callers get null while there is none.
UI::Tutorial::Controller* Game::getTutorialController() const { return board_ ? board_->getTutorialController() : nullptr; }

void Game::initTutorial() {
    isTutorialInitialized_ = false;
    auto* tutorial = board_->getTutorialController();
    if (!tutorial) {
        Engine::Log::warning("SceneControllers.Game: the scene has no tutorial controller; the level plays without lessons");
        return;
    }
    board_->setTutorialElementInterface(this);
    // Stays false when init declines the level, which silences onTutorialSceneShown and
    // onTutorialSceneEnd.
    isTutorialInitialized_ = tutorial->init(*level_, {openedWords_, openedAdditionalWords_});
}

void Game::onTutorialSceneShown() {
    if (!isTutorialInitialized_) return;
    if (auto* tutorial = getTutorialController()) tutorial->onSceneShown();
}

void Game::interactWithElement(UI::Tutorial::Element& element) {
    board_->endTutorialWordSelection();
    if (auto* tutorial = getTutorialController()) tutorial->onElementInteracted(element);
}

void Game::onTutorialElementInteracted(UI::Tutorial::Element* element) {
    // A control without a tutorial element is not taught.
    if (!element) return;
    if (auto* tutorial = getTutorialController()) tutorial->onElementInteracted(*element);
}

void Game::onTutorialSceneEnd() {
    if (!isTutorialInitialized_) return;
    if (auto* tutorial = getTutorialController()) tutorial->onSceneEnd();
}

} // namespace Korvalin::Lumetria::Game::SceneControllers

#include "puzzle/scenecontrollers/Game.h"

#include "data/awaiters/TimeTaskAwaiter.h"
#include "data/time/Manager.h"
#include "engine/core/Log.h"
#include "engine/core/WeakCallback.h"
#include "frame/base/LanguageChangeUtils.h"
#include "shop/ShopScreen.h"

#include <exception>

namespace Korvalin::Lumetria::Game::SceneControllers {

void Game::initSceneWindows() {
    GameBoard::WindowEvents events;
    events.settingsClicked = Engine::weakCallback(*this, [this] { onButtonSettingsClicked(); });
    events.backClicked = Engine::weakCallback(*this, [this] { onButtonBackClicked(); });
    events.languageChanged = Engine::weakCallback(*this, [this] { Engine::forget(onLanguageChanged()); });
    events.shopClicked = Engine::weakCallback(*this, [this] { Engine::forget(onShopClicked()); });
    events.shopExclamationMark = Engine::weakCallback(*this, [this](bool isEnabled) { onShopExclamationMark(isEnabled); });
    board_->setWindowEvents(std::move(events));
    if (auto* shopScreen = board_->getShopScreen()) {
        shopScreen->init(UI::Shop::ShopScreen::Place::game);
        shopScreen->pushScreenHiddenEvent(Engine::weakCallback(*this, [this] { onShopScreenHidden(); }));
        shopScreen->setProducts(model().getShopProducts());
    }
}

void Game::onButtonSettingsClicked() {
    if (isSceneChangeStarted_ || isShopOpened_ || isVictoryLocked_) return;
    if (!board_->showSettingsWindow()) Engine::Log::error("SceneControllers.Game: the scene has no settings window to show");
}

void Game::onButtonBackClicked() {
    // The shop covers the scene's back button; its own back closes it.
    if (isShopOpened_) return;
    Engine::forget(prepareForSceneChange("MainMenu"));
}

bool Game::beginSceneChange() {
    if (isSceneChangeStarted_ || isVictoryLocked_) {
        Engine::Log::info("SceneControllers.Game: the scene is already being left; the request is ignored");
        return false;
    }
    isSceneChangeStarted_ = true;
    // Nothing more is played on a level that is being left.
    board_->lockLetters();
    return true;
}

Engine::Async<void> Game::prepareForSceneChange(std::string sceneName) {
    if (!beginSceneChange()) co_return;
    co_await leaveScene(std::move(sceneName));
}

Engine::Async<void> Game::leaveScene(std::string sceneName) {
    onTutorialSceneEnd();
    co_await waitForHintFlights();
    board_->hideElements();
    board_->hideCrossword();
    board_->clearWord();
    co_await waitFrameTimer(sceneChangeDelay);
    // The full save's result is not looked at: the scene changes in any case.
    co_await saveData();
    co_await loadSceneAsync(std::move(sceneName));
}

Engine::Async<void> Game::onLanguageChanged() {
    // The model is in the new language already: from here on every save of this scene would
    // go under the new language's names, so the scene is left whatever the player data say.
    if (!beginSceneChange()) co_return;
    co_await Utils::LanguageChangeUtils::takeNewLanguageProgressAsync("SceneControllers.Game");
    co_await leaveScene("Game");
}

Engine::Async<void> Game::waitForHintFlights() { co_await waitHintFlightsAsync(); }

} // namespace Korvalin::Lumetria::Game::SceneControllers

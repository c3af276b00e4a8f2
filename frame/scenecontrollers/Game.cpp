/*
 * Makes a language change in the settings window fetch the player's data and then load the "Game"
 * scene again.
 */
#include "frame/scenecontrollers/Game.h"

#include "engine/core/Log.h"
#include "engine/core/WeakCallback.h"
#include "frame/HeldFlow.h"
#include "server/connection/getdata/Function.h"
#include "ui/language/LanguageWindow.h"
#include "ui/settings/SettingsWindow.h"

namespace Korvalin::Lumetria::Game::SceneControllers {

void Game::onSharedScreensBuilt(const std::shared_ptr<Engine::Object>&) {
    // The settings window and its language window must exist by now, as neither is tested. The
    // handler is bound weakly to this controller and starts the coroutine through runHeldFlow.
    getSettingsWindow()->getLanguageWindow()->setChangedLanguageEvent(
        Engine::weakCallback(*this, [this] { runHeldFlow(*this, onLanguageChangedAsync()); }));
}

Engine::Async<void> Game::onLanguageChangedAsync() {
    auto result = co_await Managers::Connection::GetData::Function::callAsync(0.0f);
    if (!result.checkSuccess()) {
        Engine::Log::warning("SceneControllers.Game: the player's data for the new language did not come; the scene stays");
        co_return;
    }
    co_await loadSceneAsync("Game");
}

} // namespace Korvalin::Lumetria::Game::SceneControllers

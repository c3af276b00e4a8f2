#include "frame/scenes/scenecontrollers/Backgrounds.h"

#include "data/awaiters/TimeTaskAwaiter.h"
#include "data/backgrounds/Manager.h"
#include "data/time/Manager.h"
#include "engine/core/Log.h"
#include "engine/core/WeakCallback.h"
#include "frame/base/HeldFlow.h"
#include "ui/UniversalButton.h"
#include "ui/background/Controller.h"

namespace Korvalin::Lumetria::Game::SceneControllers {

void Backgrounds::onElementsBuilt(const std::shared_ptr<Engine::Object>& canvas) {
    backButton_ = &addGroupButton(canvas, "buttonBack", "backgrounds.back", {0.5f, 0.3f}, {640, 170});
    backButton_->setClickedEvent(
        Engine::weakCallback(*this, [this](UI::UniversalButton&) { runHeldFlow(*this, onButtonBackClicked()); }));
    // While a change is due the player waits for it: the scene leaves by itself.
    if (managers_.backgroundsManager && managers_.backgroundsManager->getIsNeedChangeBackground()) {
        backButton_->getObject()->setActive(false);
    }
}

void Backgrounds::onSceneShown() {
    auto* catalogue = managers_.backgroundsManager;
    if (!catalogue || !catalogue->getIsNeedChangeBackground()) return;
    // The change is pending only until it starts: a later visit only looks.
    catalogue->setIsNeedChangeBackground(false);
    isLeaving_ = true;
    runHeldFlow(*this, changeBackgroundAsync());
}

Engine::Async<void> Backgrounds::onButtonBackClicked() {
    if (isLeaving_) co_return;
    isLeaving_ = true;
    hideGroup();
    co_await managers_.timeManager->addTask(sceneChangeDelay);
    co_await loadSceneAsync("MainMenu");
}

Engine::Async<void> Backgrounds::changeBackgroundAsync() {
    co_await managers_.timeManager->addTask(sceneChangeDelay);
    auto& catalogue = *managers_.backgroundsManager;
    // The victory loads the picture on its way here; a scene started on its own loads it now.
    if (!catalogue.getNextBackgroundSprite()) co_await catalogue.loadNextBackgroundSpriteAsync();
    if (!catalogue.getNextBackgroundSprite()) {
        // The catalogue stays where it is: a restart places it from the player's level again.
        Engine::Log::error("SceneControllers.Backgrounds: the next background has no picture; the current one stays");
        co_await loadSceneAsync("MainMenu");
        co_return;
    }
    getBackgroundController()->changeBackground(
        catalogue.getNextBackgroundSprite(),
        Engine::weakCallback(*this, [this] { runHeldFlow(*this, onChangeBackgroundEnded()); }));
}

Engine::Async<void> Backgrounds::onChangeBackgroundEnded() {
    managers_.backgroundsManager->onNextBackgroundApplied();
    co_await loadSceneAsync("MainMenu");
}

} // namespace Korvalin::Lumetria::Game::SceneControllers

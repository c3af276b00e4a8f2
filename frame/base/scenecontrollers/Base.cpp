/*
 * Starts a scene's controller when two independent signals have both arrived, and wraps the ways
 * of leaving the scene. The engine's start and the initialiser's finish each set a flag and try to
 * start; the second one succeeds. Leaving clears the callbacks held by the surviving managers
 * before the loader takes over, so none of them reaches into the old scene.
 */
#include "frame/base/scenecontrollers/Base.h"

#include "data/internaldata/Manager.h"
#include "data/localization/Manager.h"
#include "data/updatedata/Manager.h"
#include "frame/base/utils/SceneUtils.h"
#include "engine/core/World.h"
#include "frame/base/HeldFlow.h"
#include "meta/tournaments/Manager.h"
#include "services/advertisement/Manager.h"
#include "services/amplitudeanalytics/Manager.h"

#include <utility>

namespace Korvalin::Lumetria::Game::SceneControllers {

void Base::onStart() {
    isStarted_ = true;
    if (isInitialized_) startBaseController();
}

void Base::finishInitialization() {
    isInitialized_ = true;
    if (isStarted_) startBaseController();
}

void Base::startBaseController() {
    if (isControllerStarted_) return;
    // Set before the check below, so the decision is made once: a controller kept still here is
    // not started by a later call either.
    isControllerStarted_ = true;
    // A scene left before it started keeps its controller still.
    if (object() && (object()->isDestroyed() || object()->isDestroyPending())) return;
    // Until this point managers_ is all null, which is why onQuit tests the model before using it.
    managers_ = ManagerReferences::findAll();
    runHeldFlow(*this, startController());
}

// The 30-frame limit also covers a scene that never calls showScene: at 60 frames a second it is
// drawn after half a second.
void Base::holdDrawingUntilShown() {
    if (Engine::World* world = object() ? object()->world() : nullptr) world->holdDrawing(maxHeldFrames);
}

void Base::showScene() {
    // Drawn from the next frame: the elements started with it take their first states (windows
    // hidden, the background in place) in this one.
    if (Engine::World* world = object() ? object()->world() : nullptr) world->holdDrawing(1);
    onSceneShown();
}

void Base::onQuit() {
    auto* model = managers_.internalDataManager;
    // Asked afresh rather than read from managers_, since the analytics manager sits on an engine
    // object that may be gone by now. The model is a plain manager that lives until the process
    // ends.
    auto* analytics = Managers::AmplitudeAnalytics::Manager::getIsCreated()
                          ? Managers::AmplitudeAnalytics::Manager::getInstance()
                          : nullptr;
    if (model && analytics && model->getIsLoginStarted()) {
        analytics->applicationExited(model->getRunningLoginTimeInSeconds());
    }
    applicationExit();
}

void Base::dropSceneRegistrations() {
    // Read afresh: a scene may change before its controller started.
    ManagerReferences managers = ManagerReferences::findAll();
    if (managers.updateDataManager) managers.updateDataManager->clear();
    if (managers.advertisementManager) {
        managers.advertisementManager->clearPreparationInterstitialEvents();
        managers.advertisementManager->clearPreparationRewardedEvents();
    }
    if (managers.localizationManager) {
        managers.localizationManager->removeAllTextComponents();
        managers.localizationManager->removeAllUpdateEvents();
    }
    if (auto* tournaments = managers.tournamentsManager) {
        tournaments->clearAllOnlineEvents();
        // These events are cleared by language, so both are named whichever one is in use.
        tournaments->clearAllTimeEndEvents("en");
        tournaments->clearAllTimeEndEvents("ru");
        tournaments->clearAllTimePauseEvents("en");
        tournaments->clearAllTimePauseEvents("ru");
    }
}

// The name is taken by value so that the coroutine keeps its own copy while suspended.
Engine::Async<void> Base::loadSceneAsync(std::string sceneName) {
    dropSceneRegistrations();
    co_await Utils::SceneUtils::loadAsync(std::move(sceneName));
}

// The old scene keeps running while the load proceeds, so its registrations stay until
// endLoadSceneAsync.
Engine::Async<std::shared_ptr<Engine::SceneLoadOperation>> Base::startLoadSceneAsync(
    std::string sceneName, Types::SceneEvents::ProgressEvent progressEvent) {
    co_return co_await Utils::SceneUtils::startLoadAsync(std::move(sceneName), std::move(progressEvent));
}

Engine::Async<void> Base::endLoadSceneAsync(std::shared_ptr<Engine::SceneLoadOperation> asyncOperation) {
    dropSceneRegistrations();
    co_await Utils::SceneUtils::endLoadAsync(std::move(asyncOperation));
}

} // namespace Korvalin::Lumetria::Game::SceneControllers

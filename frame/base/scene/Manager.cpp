/*
 * Polls one scene load per frame and passes its scaled progress to one receiver, first on
 * registration and then on each change.
 */
#include "frame/base/scene/Manager.h"

#include "engine/core/Object.h"

namespace Korvalin::Lumetria::Game::Managers::Scene {

// The object must survive scene changes, or polling would stop with the scene that began the load.
void Manager::onCreate() {
    MonoSingleton::onCreate();
    object()->setKeepAcrossScenes();
}

void Manager::setAsyncOperation(std::shared_ptr<Engine::SceneLoadOperation> asyncOperation,
                                Types::SceneEvents::ProgressEvent progressEvent) {
    asyncOperation_ = std::move(asyncOperation);
    progressEvent_ = std::move(progressEvent);
    lastProgressValue_ = -1.0f;
    // Also the baseline for onUpdate, so the value reported here is not reported again.
    lastProgressValue_ = asyncOperation_ ? asyncOperation_->getProgress() : -1.0f;
    if (asyncOperation_) report();
}

void Manager::unsetAsyncOperation() {
    asyncOperation_.reset();
    progressEvent_ = nullptr;
}

void Manager::report() {
    if (!progressEvent_) return;
    // Copy first: the receiver may unset the operation from inside the report.
    auto receiver = progressEvent_;
    // In float, so the held load's 0.9 becomes exactly 1.
    receiver(lastProgressValue_ / 0.9f);
}

void Manager::onUpdate(float) {
    if (!asyncOperation_) return;
    float progress = asyncOperation_->getProgress();
    if (progress == lastProgressValue_) return;
    // Stored before the report, because the receiver may register another load, whose own baseline
    // must not be overwritten.
    lastProgressValue_ = progress;
    report();
}

} // namespace Korvalin::Lumetria::Game::Managers::Scene

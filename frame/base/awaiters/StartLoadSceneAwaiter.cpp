/*
 * Lets a coroutine wait for a background scene load by turning progress reports into one
 * completion. create holds the load back and registers a callback with the scene manager; the
 * report of 1 ends that registration and resumes whoever waits.
 */
#include "frame/base/awaiters/StartLoadSceneAwaiter.h"

#include "frame/base/scene/Manager.h"

#include <stdexcept>
#include <utility>

namespace Korvalin::Lumetria::Game::Awaiters {

StartLoadSceneAwaiter::StartLoadSceneAwaiter(std::shared_ptr<Engine::SceneLoadOperation> asyncOperation,
                                             Types::SceneEvents::ProgressEvent progressEvent)
    : asyncOperation_(std::move(asyncOperation)), progressEvent_(std::move(progressEvent)) {}

std::shared_ptr<StartLoadSceneAwaiter> StartLoadSceneAwaiter::create(
    std::shared_ptr<Engine::SceneLoadOperation> asyncOperation, Types::SceneEvents::ProgressEvent progressEvent) {
    if (!asyncOperation) throw std::invalid_argument("Awaiters.StartLoadSceneAwaiter: no scene load to wait for");
    auto* sceneManager = Managers::Scene::Manager::getInstance();
    if (!sceneManager) throw std::logic_error("Awaiters.StartLoadSceneAwaiter: the scene manager does not exist");
    std::shared_ptr<StartLoadSceneAwaiter> awaiter(
        new StartLoadSceneAwaiter(std::move(asyncOperation), std::move(progressEvent)));
    // Must precede the registration, which reports synchronously: a load already at 0.9 completes
    // inside create, and a later co_await does not suspend.
    awaiter->asyncOperation_->setAllowSceneActivation(false);
    // Weak: the waiting flow owns the awaiter; the manager only reports to it while it lives.
    std::weak_ptr<StartLoadSceneAwaiter> weak = awaiter;
    sceneManager->setAsyncOperation(awaiter->asyncOperation_, [weak](float progress) {
        if (auto self = weak.lock()) self->onProgress(progress);
    });
    return awaiter;
}

void StartLoadSceneAwaiter::onProgress(float progress) {
    if (progressEvent_) progressEvent_(progress);
    // The exact comparison relies on the manager's scaling: 0.45 arrives as 0.5 and the wait goes
    // on, 0.9 arrives as 1.
    isCompleted_ = progress == 1.0f;
    if (!isCompleted_) return;
    if (auto* sceneManager = Managers::Scene::Manager::getInstance()) sceneManager->unsetAsyncOperation();
    // Moved out of the member before it is completed, so it cannot be completed twice. It is empty
    // when nobody awaits yet.
    if (auto waiting = std::exchange(action_, std::nullopt)) waiting->setValue();
}

} // namespace Korvalin::Lumetria::Game::Awaiters

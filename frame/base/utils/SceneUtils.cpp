/*
 * Starts scene loads and keeps the names of the current and previous scene in static members
 * shared by the whole process. Both loading methods go through beginLoad, which moves the names
 * and then asks the world for the load. They differ in what they await: loadAsync waits on the
 * operation itself, while startLoadAsync hands the operation back for endLoadAsync to take later.
 */
#include "frame/base/utils/SceneUtils.h"

#include "data/awaiters/AsyncOperationAwaiter.h"
#include "engine/core/World.h"
#include "frame/base/awaiters/StartLoadSceneAwaiter.h"

#include <stdexcept>
#include <utility>

namespace Korvalin::Lumetria::Game::Utils {

void SceneUtils::ensureCurrent() {
    // The world is asked only while no name is held. Without a world an empty string is stored,
    // which counts as a held name until a load replaces it or reset() clears it.
    if (currentSceneName_) return;
    auto* world = Engine::World::current();
    currentSceneName_ = world ? world->getActiveSceneName() : std::string();
}

std::string SceneUtils::getCurrentSceneName() {
    ensureCurrent();
    return *currentSceneName_;
}

std::optional<std::string> SceneUtils::getPreviousSceneName() { return previousSceneName_; }

bool SceneUtils::getIsFirstScene() { return !previousSceneName_.has_value(); }

void SceneUtils::assumeEnteredFrom(std::string previousSceneName) {
    previousSceneName_ = std::move(previousSceneName);
}

void SceneUtils::reset() {
    previousSceneName_.reset();
    currentSceneName_.reset();
}

std::shared_ptr<Engine::SceneLoadOperation> SceneUtils::beginLoad(const std::string& sceneName) {
    // Must come before the names move, or the first load would copy an empty optional and the
    // scene it enters would still count as the first. With "Start" active, loading "MainMenu"
    // leaves "Start" as previous and "MainMenu" as current.
    ensureCurrent();
    // The names move when a load starts, whether or not it then succeeds.
    previousSceneName_ = currentSceneName_;
    currentSceneName_ = sceneName;
    auto* world = Engine::World::current();
    auto operation = world ? world->loadSceneAsync(sceneName) : nullptr;
    if (!operation) throw std::runtime_error("Utils.SceneUtils: the scene \"" + sceneName + "\" cannot be loaded");
    return operation;
}

Engine::Async<void> SceneUtils::loadAsync(std::string sceneName) {
    auto operation = beginLoad(sceneName);
    co_await Awaiters::AsyncOperationAwaiter(operation);
}

Engine::Async<std::shared_ptr<Engine::SceneLoadOperation>> SceneUtils::startLoadAsync(
    std::string sceneName, Types::SceneEvents::ProgressEvent progressEvent) {
    auto operation = beginLoad(sceneName);
    auto awaiter = Awaiters::StartLoadSceneAwaiter::create(operation, std::move(progressEvent));
    co_return co_await *awaiter;
}

Engine::Async<void> SceneUtils::endLoadAsync(std::shared_ptr<Engine::SceneLoadOperation> operation) {
    if (!operation) throw std::invalid_argument("Utils.SceneUtils.endLoadAsync(): no scene load given");
    co_await Awaiters::EndLoadSceneAwaiter(operation);
}

} // namespace Korvalin::Lumetria::Game::Utils

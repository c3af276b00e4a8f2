/*
 * Decides whether a failed flow has stopped the start-up. Failures arrive through the host's event
 * and scene activations through the callback that watch() wraps; the first scene that is not a
 * loading scene ends the watch's interest for good. The run loops then ask isFailed and take their
 * exit code from report().
 */
#include "app/StartUpWatch.h"

#include "engine/core/Application.h"
#include "engine/core/Object.h"

#include <cstdio>
#include <utility>

namespace Lumetria::App {
namespace {

namespace Game = Korvalin::Lumetria::Game;

bool isLoadingScene(const std::string& sceneName) {
    return sceneName == Game::SceneList::firstSceneName || sceneName == "Start";
}

} // namespace

// The listener holds this, so the destructor has to unsubscribe it, and the host has to outlive
// the watch.
StartUpWatch::StartUpWatch(Engine::Host& host) : host_(host) {
    subscription_ =
        host_.getFlowFailedEvent().subscribe([this](const Engine::Host::FlowFailure& failure) { onFlowFailed(failure); });
}

StartUpWatch::~StartUpWatch() { host_.getFlowFailedEvent().unsubscribe(subscription_); }

Game::SceneList::ActivatedEvent StartUpWatch::watch(Game::SceneList::ActivatedEvent next) {
    // This callback holds this as well and must not be called after the watch is gone.
    return [this, next = std::move(next)](const std::string& sceneName) {
        if (!isLoadingScene(sceneName)) isStartUpOver_ = true;
        if (next) next(sceneName);
    };
}

void StartUpWatch::onFlowFailed(const Engine::Host::FlowFailure& failure) {
    // The first failure that counts is kept; later ones do not replace its message.
    if (isStartUpOver_ || isFailed_) return;
    if (!failure.object || failure.object->isKeptAcrossScenes()) return;
    isFailed_ = true;
    failure_ = failure.message;
    // Only a request: the frame in which the flow failed runs to its end.
    Engine::Application::quit();
}

int StartUpWatch::report() const {
    std::fprintf(stderr, "lumetria: the start-up stopped at the loading screen: %s\n",
                 failure_.empty() ? "an exception escaped one of its flows" : failure_.c_str());
    return 1;
}

} // namespace Lumetria::App

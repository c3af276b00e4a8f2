#pragma once

#include "engine/core/Host.h"
#include "frame/scenes/SceneList.h"

#include <string>

namespace Lumetria::App {

// Watches the loading scenes ("PreStart", "Start"): an exception that escapes one of their
// flows before a later scene is active leaves the loading screen waiting for good, so the run
// is to end with exit code 1 instead. It asks the application to quit at once (the window
// closes); a headless loop stops on isFailed. Flows of objects kept across scenes (the
// managers) do not count, nor does anything after the start-up.
class StartUpWatch {
public:
    explicit StartUpWatch(Engine::Host& host);
    ~StartUpWatch();
    StartUpWatch(const StartUpWatch&) = delete;
    StartUpWatch& operator=(const StartUpWatch&) = delete;

    // To be told every scene activation; passes it on to next.
    Korvalin::Lumetria::Game::SceneList::ActivatedEvent watch(Korvalin::Lumetria::Game::SceneList::ActivatedEvent next);

    bool isFailed() const { return isFailed_; }
    // Says on stderr why the start-up stopped; returns the exit code, 1.
    int report() const;

private:
    void onFlowFailed(const Engine::Host::FlowFailure& failure);

    Engine::Host& host_;
    Engine::Signal<const Engine::Host::FlowFailure&>::Token subscription_ = 0;
    bool isStartUpOver_ = false;
    bool isFailed_ = false;
    std::string failure_;
};

} // namespace Lumetria::App

#pragma once

#include "data/MonoSingleton.h"
#include "data/types/SceneEvents.h"
#include "engine/core/SceneLoadOperation.h"

#include <memory>

namespace Korvalin::Lumetria::Game::Managers::Scene {

// Reports the progress of the one background scene load being watched, scaled so that 1
// means loaded and waiting for activation (the engine holds such a load at 0.9).
class Manager : public MonoSingleton<Manager> {
public:
    void setAsyncOperation(std::shared_ptr<Engine::SceneLoadOperation> asyncOperation,
                           Types::SceneEvents::ProgressEvent progressEvent);
    void unsetAsyncOperation();

    void onCreate() override;
    void onUpdate(float deltaTime) override;

private:
    void report();

    std::shared_ptr<Engine::SceneLoadOperation> asyncOperation_;
    Types::SceneEvents::ProgressEvent progressEvent_;
    float lastProgressValue_ = -1.0f;
};

} // namespace Korvalin::Lumetria::Game::Managers::Scene

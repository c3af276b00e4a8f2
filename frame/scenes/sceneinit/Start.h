#pragma once

#include "frame/base/sceneinit/Base.h"

namespace Korvalin::Lumetria::Game::SceneInit {

// The start scene's initialiser: the start-up loading belongs to the scene's controller.
class Start : public Base {
public:
    using Base::Base;

protected:
    Engine::Async<void> startInit() override {
        finishInitialization();
        co_return;
    }
};

} // namespace Korvalin::Lumetria::Game::SceneInit

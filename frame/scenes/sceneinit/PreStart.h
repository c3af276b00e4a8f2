#pragma once

#include "frame/base/sceneinit/Base.h"

namespace Korvalin::Lumetria::Game::SceneInit {

// The first scene's initialiser: nothing of its own to prepare.
class PreStart : public Base {
public:
    using Base::Base;

protected:
    Engine::Async<void> startInit() override {
        finishInitialization();
        co_return;
    }
};

} // namespace Korvalin::Lumetria::Game::SceneInit

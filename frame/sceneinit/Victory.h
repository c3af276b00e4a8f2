#pragma once

#include "frame/sceneinit/Base.h"

namespace Korvalin::Lumetria::Game::SceneInit {

// The Victory scene's initialiser. Started as the first scene of the process it will run the
// compact start-up before it finishes; that comes with the loading screen, so for now it finishes
// at once in every case.
class Victory : public Base {
public:
    using Base::Base;

protected:
    Engine::Async<void> startInit() override {
        finishInitialization();
        co_return;
    }
};

} // namespace Korvalin::Lumetria::Game::SceneInit

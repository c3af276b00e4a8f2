#pragma once

#include "frame/scenes/StartUpUtils.h"
#include "frame/base/sceneinit/Base.h"

namespace Korvalin::Lumetria::Game::SceneInit {

// The Victory scene's initialiser. As the first scene of the process it starts the game
// itself (the compact start-up) and gives the victory two test prizes to show before it
// finishes; later it finishes at once.
class Victory : public Base {
public:
    using Base::Base;

    static constexpr Utils::StartUpUtils::CompactVariant compactVariant{
        true, Utils::StartUpUtils::LevelVariant::setLevel, true};

protected:
    Engine::Async<void> startInit() override {
        if (getIsFirstInit()) co_await Utils::StartUpUtils::runCompactAsync(compactVariant);
        finishInitialization();
    }
};

} // namespace Korvalin::Lumetria::Game::SceneInit

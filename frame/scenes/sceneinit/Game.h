#pragma once

#include "frame/scenes/StartUpUtils.h"
#include "frame/base/sceneinit/Base.h"

namespace Korvalin::Lumetria::Game::SceneInit {

// The Game scene's initialiser. As the first scene of the process it starts the game itself
// (the compact start-up, keeping the saved level and asking for no language) before it
// finishes; later it finishes at once.
class Game : public Base {
public:
    using Base::Base;

    static constexpr Utils::StartUpUtils::CompactVariant compactVariant{
        false, Utils::StartUpUtils::LevelVariant::keepSavedLevel, false};

protected:
    Engine::Async<void> startInit() override {
        if (getIsFirstInit()) co_await Utils::StartUpUtils::runCompactAsync(compactVariant);
        finishInitialization();
    }
};

} // namespace Korvalin::Lumetria::Game::SceneInit

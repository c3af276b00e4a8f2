#pragma once

#include "frame/scenes/StartUpUtils.h"
#include "frame/base/sceneinit/Base.h"

namespace Korvalin::Lumetria::Game::SceneInit {

// The MainMenu scene's initialiser. As the first scene of the process it starts the game
// itself (the compact start-up) before it finishes; later it finishes at once.
class MainMenu : public Base {
public:
    using Base::Base;

    static constexpr Utils::StartUpUtils::CompactVariant compactVariant{
        true, Utils::StartUpUtils::LevelVariant::setLevel, false};

protected:
    Engine::Async<void> startInit() override {
        if (getIsFirstInit()) co_await Utils::StartUpUtils::runCompactAsync(compactVariant);
        finishInitialization();
    }
};

} // namespace Korvalin::Lumetria::Game::SceneInit

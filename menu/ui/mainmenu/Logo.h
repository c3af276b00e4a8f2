#pragma once

#include "engine/core/Component.h"

namespace Engine::Anim {
class SkeletonAnimation;
}

namespace Korvalin::Lumetria::Game::UI::MainMenu {

// The game's logo on the menu, in the player's language.
class Logo final : public Engine::Component {
public:
    static constexpr const char* skeletonPath = "Skeletons/Logo";

    explicit Logo(Engine::Anim::SkeletonAnimation* uiSkeleton) : uiSkeleton_(uiSkeleton) {}

    // The language's resting picture, once the player's language is known.
    void onStart() override;

private:
    Engine::Anim::SkeletonAnimation* uiSkeleton_;
};

} // namespace Korvalin::Lumetria::Game::UI::MainMenu

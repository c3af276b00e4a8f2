#pragma once

#include "engine/core/Component.h"

namespace Engine::Anim {
class SkeletonAnimation;
}

namespace Korvalin::Lumetria::Game::UI::MainMenu {

// The chest a standings row shows for the current player of an ended tournament, an animated
// skeleton on its object. Here only its sizing: the main menu opens it.
class TournamentChest final : public Engine::Component {
public:
    // The skeleton shows at this part of the width it is scaled to.
    static constexpr float skeletonWidthFactor = 0.6f;

    void onCreate() override;
    // Scales the chest uniformly to parentWidth / (the skeleton's width x 0.6).
    void init(float parentWidth);
    Engine::Anim::SkeletonAnimation* getSkeleton() const { return uiSkeleton_; }

private:
    Engine::Anim::SkeletonAnimation* uiSkeleton_ = nullptr;
};

} // namespace Korvalin::Lumetria::Game::UI::MainMenu

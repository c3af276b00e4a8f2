#pragma once

#include "engine/core/Component.h"

namespace Engine::Anim {
class SkeletonAnimation;
}

namespace Korvalin::Lumetria::Game::UI::UniversalTable {

// The loading indicator of a standings table: one looping skeleton animation on its object.
class UniversalTableLoading final : public Engine::Component {
public:
    static constexpr const char* loopAnimation = "loop";

    void onCreate() override;
    // Scales it uniformly so that the skeleton is width wide.
    void setWidth(float width);
    Engine::Anim::SkeletonAnimation* getSkeleton() const { return uiSkeleton_; }

private:
    Engine::Anim::SkeletonAnimation* uiSkeleton_ = nullptr;
};

} // namespace Korvalin::Lumetria::Game::UI::UniversalTable

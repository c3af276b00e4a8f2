#pragma once

#include "engine/anim/SkeletonAnimation.h"

#include <functional>
#include <optional>
#include <string>

namespace Korvalin::Lumetria::Game::UI {

// Plays one animation on track 0 of a skeleton and runs a step when that animation completes.
// One step waits at a time: a new play drops the one still waiting, so a stale step never runs.
// An animation the skeleton lacks runs its step at once, so a flow never stalls on content.
class SkeletonSequence {
public:
    using Step = std::function<void()>;

    void setSkeleton(Engine::Anim::SkeletonAnimation* skeleton) { skeleton_ = skeleton; }
    Engine::Anim::SkeletonAnimation* getSkeleton() const { return skeleton_; }

    void play(const std::string& name, bool isLoop, Step then = {});
    void cancel();
    bool getIsWaiting() const { return pending_.has_value(); }

private:
    Engine::Anim::SkeletonAnimation* skeleton_ = nullptr;
    std::optional<Engine::Anim::SkeletonAnimation::HandlerId> pending_;
};

} // namespace Korvalin::Lumetria::Game::UI

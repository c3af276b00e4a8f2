#pragma once

#include "engine/anim/AnimationClip.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Anim {

// The state machine an element's animator runs: its clips (each one a state of the same
// name) and its float parameters with their defaults; "speed" (1) multiplies all playback.
// Shared between the elements made from one template.
class AnimatorController {
public:
    AnimatorController();

    AnimatorController& addClip(std::shared_ptr<const AnimationClip> clip);
    AnimatorController& addParameter(std::string name, float defaultValue);

    const std::vector<std::shared_ptr<const AnimationClip>>& getClips() const { return clips_; }
    // The first clip of that name, or none.
    std::shared_ptr<const AnimationClip> findClip(std::string_view name) const;
    std::shared_ptr<const AnimationClip> findClip(int stateHash) const;
    const std::map<std::string, float, std::less<>>& getParameters() const { return parameters_; }

private:
    std::vector<std::shared_ptr<const AnimationClip>> clips_;
    std::map<std::string, float, std::less<>> parameters_;
};

} // namespace Engine::Anim

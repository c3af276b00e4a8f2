/*
 * Collects clips and float parameters through chained add calls and looks a clip up by its name or
 * by the hash of that name, scanning in the order of adding.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/Animator.h"

namespace Engine::Anim {

AnimatorController::AnimatorController() { parameters_.emplace("speed", 1.0f); }

AnimatorController& AnimatorController::addClip(std::shared_ptr<const AnimationClip> clip) {
    // A null clip is dropped here, so both findClip loops can dereference each element without a
    // check.
    if (clip) clips_.push_back(std::move(clip));
    return *this;
}

AnimatorController& AnimatorController::addParameter(std::string name, float defaultValue) {
    // Adding an existing name overwrites its default, which is how "speed" gets a value other than
    // 1.
    parameters_[std::move(name)] = defaultValue;
    return *this;
}

std::shared_ptr<const AnimationClip> AnimatorController::findClip(std::string_view name) const {
    for (const auto& clip : clips_) {
        if (clip->getName() == name) return clip;
    }
    return nullptr;
}

std::shared_ptr<const AnimationClip> AnimatorController::findClip(int stateHash) const {
    for (const auto& clip : clips_) {
        if (Animator::stringToHash(clip->getName()) == stateHash) return clip;
    }
    return nullptr;
}

} // namespace Engine::Anim

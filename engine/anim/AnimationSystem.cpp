#include "engine/anim/AnimationSystem.h"

#include "engine/core/Guard.h"

#include <algorithm>

namespace Engine::Anim {

AnimationSystem& AnimationSystem::get() {
    return Host::requireServices("Engine::Anim::AnimationSystem").get<AnimationSystem>();
}

AnimationSystem::AnimationSystem() : hook_(Host::Stage::animation, [this](float deltaTime) { step(deltaTime); }) {
    entries_.reserve(128);
    running_.reserve(128);
}

void AnimationSystem::add(const std::shared_ptr<Component>& component, Animated& animated) {
    hook_.attach();
    entries_.push_back({component, &animated});
}

void AnimationSystem::step(float deltaTime) {
    std::erase_if(entries_, [](const Entry& e) { return e.component.expired(); });
    running_ = entries_;
    isStepping_ = true;
    for (const Entry& entry : running_) {
        auto component = entry.component.lock();
        if (!component || !component->isActiveAndEnabled()) continue;
        guarded("an animation step", [&] { entry.animated->advanceAnimation(deltaTime); });
    }
    isStepping_ = false;
    ++stepCount_;
    running_.clear();
}

} // namespace Engine::Anim

#include "engine/anim/AnimationSystem.h"

#include "engine/core/Guard.h"

#include <algorithm>

namespace Engine::Anim {

AnimationSystem& AnimationSystem::get() {
    return Host::requireServices("Engine::Anim::AnimationSystem").get<AnimationSystem>();
}

AnimationSystem::AnimationSystem() : hook_(Host::Stage::animation, [this](float deltaTime) { step(deltaTime); }) {
    entries_.reserve(128);
}

void AnimationSystem::add(const std::shared_ptr<Component>& component, Animated& animated) {
    hook_.attach();
    entries_.push_back({component, component.get(), &animated});
}

void AnimationSystem::step(float deltaTime) {
    std::erase_if(entries_, [](const Entry& e) { return e.component.expired(); });
    isStepping_ = true;
    // By index over the entries there were at the start: one added meanwhile steps from the next
    // stage on, and the list may grow under the walk. Only the main thread frees components, so
    // one not expired is there to ask; an inactive one costs no count of its owners.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].component.expired() || !entries_[i].raw->isActiveAndEnabled()) continue;
        auto component = entries_[i].component.lock();
        Animated* animated = entries_[i].animated;
        guarded("an animation step", [&] { animated->advanceAnimation(deltaTime); });
    }
    isStepping_ = false;
    ++stepCount_;
}

} // namespace Engine::Anim

#pragma once

#include "engine/core/Component.h"
#include "engine/core/StageHook.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine::Anim {

// A component the animation system advances: animators and skeletons.
class Animated {
public:
    virtual ~Animated() = default;
    virtual void advanceAnimation(float deltaTime) = 0;
};

// Advances every animator and skeleton in the host's animation stage, after the frame's
// logic, while its object is active. Something played during the stage itself (from a
// clip's event handler) starts at the next stage, so one stage never runs a chain of plays.
class AnimationSystem {
public:
    // The current host's system.
    static AnimationSystem& get();
    // Made by the host's services.
    AnimationSystem();

    // component must be the one that implements animated; held weakly.
    void add(const std::shared_ptr<Component>& component, Animated& animated);
    // The stage step (the host calls it).
    void step(float deltaTime);
    bool isStepping() const { return isStepping_; }
    // Counts steps, so a play can tell which step it came in.
    std::uint64_t getStepCount() const { return stepCount_; }

private:
    struct Entry {
        std::weak_ptr<Component> component;
        Component* raw = nullptr;
        Animated* animated = nullptr;
    };
    std::vector<Entry> entries_;
    StageHook hook_;
    std::uint64_t stepCount_ = 0;
    bool isStepping_ = false;
};

} // namespace Engine::Anim

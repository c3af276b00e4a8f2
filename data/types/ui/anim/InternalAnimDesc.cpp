#include "data/types/ui/anim/InternalAnimDesc.h"

#include "engine/anim/Animator.h"

namespace Korvalin::Lumetria::Game::Types::UI::Anim {

InternalAnimDesc::InternalAnimDesc(const Engine::Anim::Animator& stateMachine, std::string_view clip, float time)
    : time_(time), hash_(Engine::Anim::Animator::stringToHash(clip)) {
    if (const auto& controller = stateMachine.getController()) {
        if (auto found = controller->findClip(clip)) length_ = found->getLength();
    }
    if (time_ == 0.0f) time_ = length_;
}

float InternalAnimDesc::getTime(SpeedInfo speedInfo) const {
    return speedInfo.isTime ? speedInfo.value : time_ / speedInfo.value;
}

namespace {

// A time of 0 or less gives speed 0, which the animator refuses with its logged error and
// ends at once, rather than a division by zero.
float speedFor(float length, float time) { return time > 0.0f ? length / time : 0.0f; }

} // namespace

void InternalAnimDesc::setSpeed(Engine::Anim::Animator& stateMachine) const {
    stateMachine.setFloat("speed", speedFor(length_, time_));
}

void InternalAnimDesc::setSpeed(Engine::Anim::Animator& stateMachine, SpeedInfo speedInfo) const {
    stateMachine.setFloat("speed", speedFor(length_, getTime(speedInfo)));
}

} // namespace Korvalin::Lumetria::Game::Types::UI::Anim

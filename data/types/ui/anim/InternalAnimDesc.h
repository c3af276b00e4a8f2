#pragma once

#include "data/types/ui/anim/SpeedInfo.h"

#include <string_view>

namespace Engine::Anim {
class Animator;
}

namespace Korvalin::Lumetria::Game::Types::UI::Anim {

// A named animation resolved against the element's state machine at start: the clip's
// length, the time to play it in and the hash its state is played by.
class InternalAnimDesc {
public:
    InternalAnimDesc(const Engine::Anim::Animator& stateMachine, std::string_view clip, float time);

    float getLength() const { return length_; }
    int getHash() const { return hash_; }
    float getTime() const { return time_; }
    float getTime(SpeedInfo speedInfo) const;
    void setSpeed(Engine::Anim::Animator& stateMachine) const;
    void setSpeed(Engine::Anim::Animator& stateMachine, SpeedInfo speedInfo) const;

private:
    float length_ = 0.0f;
    float time_ = 0.0f;
    int hash_ = 0;
};

} // namespace Korvalin::Lumetria::Game::Types::UI::Anim

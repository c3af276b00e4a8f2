#pragma once

namespace Korvalin::Lumetria::Game::Types::UI::Anim {

// How fast to play an animation this once: in a given time, or a given number of times as
// fast as configured.
struct SpeedInfo {
    bool isTime = false;
    float value = 1.0f;

    static constexpr SpeedInfo time(float seconds) { return {true, seconds}; }
    static constexpr SpeedInfo speed(float factor) { return {false, factor}; }
};

} // namespace Korvalin::Lumetria::Game::Types::UI::Anim

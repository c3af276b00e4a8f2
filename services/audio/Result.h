#pragma once

#include <cstdint>

namespace Korvalin::Lumetria::Game::Managers::Audio {

class IChannel;

// The outcome of a play, pause, resume or stop request and the channel that handled it (also
// when it refused); no channel only for noFreeChannel.
struct Result {
    enum class State : std::uint8_t {
        ok = 0,
        noFreeChannel = 1,
        alreadyAssigned = 2,
        alreadyPlaying = 3,
        notAssignedYet = 4,
        notPlayingYet = 5,
        limitedByConditions = 6,
    };

    State state = State::ok;
    IChannel* channel = nullptr;
};

} // namespace Korvalin::Lumetria::Game::Managers::Audio

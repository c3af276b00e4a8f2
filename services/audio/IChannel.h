#pragma once

namespace Korvalin::Lumetria::Game::Managers::Audio {

struct Result;

// The handle of a channel that a play request returns: its sync counter and the three
// controls of its playback.
class IChannel {
public:
    virtual ~IChannel() = default;
    virtual int getSyncCounter() const = 0;
    virtual Result pause() = 0;
    virtual Result unPause() = 0;
    virtual Result stop() = 0;
};

} // namespace Korvalin::Lumetria::Game::Managers::Audio

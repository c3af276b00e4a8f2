#pragma once

#include <vector>

namespace Korvalin::Lumetria::Game::Managers::Audio {

class Channel;

// What a channel asks of its manager: the current sync counter and the two pools.
class IChannelAccess {
public:
    virtual ~IChannelAccess() = default;
    virtual int getSyncCounter() const = 0;
    virtual const std::vector<Channel*>& getMusicChannels() const = 0;
    virtual const std::vector<Channel*>& getSoundChannels() const = 0;
};

} // namespace Korvalin::Lumetria::Game::Managers::Audio

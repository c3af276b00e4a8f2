#pragma once

#include <functional>

namespace Korvalin::Lumetria::Game::Managers::Audio {

class IChannel;

// The optional callbacks of one playback; times are seconds, requiredTime the clip's length
// and elapsedTime the playback position.
struct Events {
    using StartedEvent = std::function<void(IChannel& channel, float requiredTime)>;
    using UpdateEvent = std::function<void(IChannel& channel, float elapsedTime, float requiredTime)>;
    using PausedEvent = std::function<void(IChannel& channel, float elapsedTime, float requiredTime)>;
    using UnPausedEvent = std::function<void(IChannel& channel, float elapsedTime, float requiredTime)>;
    using StoppedEvent = std::function<void(IChannel& channel, float elapsedTime, float requiredTime)>;
    using EndedEvent = std::function<void(IChannel& channel, float requiredTime)>;

    Events() = default;
    Events(StartedEvent started, UpdateEvent update, PausedEvent paused, UnPausedEvent unPaused, StoppedEvent stopped,
           EndedEvent ended)
        : startedEvent(std::move(started)), updateEvent(std::move(update)), pausedEvent(std::move(paused)),
          unPausedEvent(std::move(unPaused)), stoppedEvent(std::move(stopped)), endedEvent(std::move(ended)) {}

    void clear() { *this = Events(); }

    // When the playback starts.
    StartedEvent startedEvent;
    // Each frame while it runs.
    UpdateEvent updateEvent;
    PausedEvent pausedEvent;
    UnPausedEvent unPausedEvent;
    // When a caller stopped it.
    StoppedEvent stoppedEvent;
    // When the clip played to its end.
    EndedEvent endedEvent;
};

} // namespace Korvalin::Lumetria::Game::Managers::Audio

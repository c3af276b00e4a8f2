#pragma once

#include "engine/core/Async.h"

namespace Korvalin::Lumetria::Game::Interfaces::MainMenu {

// The owner of the standings window: told once the result of an ended tournament has been
// seen. A due prize waits for it: the result is on disk as seen before the prize is saved, so
// a restart between the two never pays the prize again.
class ITournamentWindowEvent {
public:
    virtual ~ITournamentWindowEvent() = default;
    virtual Engine::Async<void> endTournamentViewed() = 0;
};

} // namespace Korvalin::Lumetria::Game::Interfaces::MainMenu

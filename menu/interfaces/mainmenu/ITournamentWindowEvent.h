#pragma once

#include "engine/core/Async.h"
#include "server/connection/setdata/Function.h"

namespace Korvalin::Lumetria::Game::Interfaces::MainMenu {

// The owner of the standings window: told once the result of an ended tournament has been
// seen, with the new totals of the prize it paid, if any. The result seen and the prize are
// saved as one unit, so a restart never pays the prize twice nor loses it; a unit that cannot
// be written is logged and waits for the next save, and the task completes all the same.
class ITournamentWindowEvent {
public:
    virtual ~ITournamentWindowEvent() = default;
    virtual Engine::Async<void> endTournamentViewed(Managers::Connection::SetData::Function::Parameters prize) = 0;
};

} // namespace Korvalin::Lumetria::Game::Interfaces::MainMenu

#pragma once

namespace Korvalin::Lumetria::Game::Interfaces::MainMenu {

// The owner of the standings window: told once the result of an ended tournament has been
// seen and its prize, when one was due, granted.
class ITournamentWindowEvent {
public:
    virtual ~ITournamentWindowEvent() = default;
    virtual void endTournamentViewed() = 0;
};

} // namespace Korvalin::Lumetria::Game::Interfaces::MainMenu

#pragma once

#include "meta/tournaments/TournamentPlayer.h"
#include "meta/tournaments/TournamentType.h"

#include <vector>

namespace Korvalin::Lumetria::Game::Managers::Tournaments {

// What a tournament hands its table to: the menu's tournament window.
class ITournamentWindow {
public:
    virtual ~ITournamentWindow() = default;
    virtual void setData(TournamentType tournamentType, bool isEnded,
                         const std::vector<Types::MainMenu::TournamentPlayer>& rows) = 0;
};

} // namespace Korvalin::Lumetria::Game::Managers::Tournaments

#pragma once

#include <string>

namespace Korvalin::Lumetria::Game::Types::MainMenu {

// One ranked row of the tournament table, made from the four values in this order.
struct TournamentPlayer {
    bool isCurrentPlayer = false;
    int place = 0;
    std::string name;
    int counterScore = 0;

    bool operator==(const TournamentPlayer&) const = default;
};

} // namespace Korvalin::Lumetria::Game::Types::MainMenu

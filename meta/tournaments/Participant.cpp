/*
 * Gives a tournament row its defaults: no simulated progress, and a route to the owning tournament
 * through owner(), which throws rather than follow a null pointer.
 */
#include "meta/tournaments/Participant.h"

#include "meta/tournaments/Tournament.h"

#include <stdexcept>

namespace Korvalin::Lumetria::Game::Managers::Tournaments {

// Player overrides neither of these two, so loops over participants need no special case for it.
bool Participant::requestBotUpdate(Player& player, const Types::DateTime& currentTime) {
    (void)player, (void)currentTime;
    return false;
}

void Participant::calcBotToEnd(Player& player) { (void)player; }

const Tournament& Participant::owner() const {
    if (!tournament_) throw std::logic_error("Managers.Tournaments.Participant: the participant has no tournament");
    return *tournament_;
}

const std::string& Participant::getLanguageID() const { return owner().getLanguageID(); }

TournamentType Participant::getTournamentType() const { return owner().getTournamentType(); }

Types::DateTime Participant::getTournamentBeginTime() const { return owner().getBeginTime(); }

} // namespace Korvalin::Lumetria::Game::Managers::Tournaments

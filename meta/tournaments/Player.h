#pragma once

#include "meta/tournaments/Participant.h"

namespace Korvalin::Lumetria::Game::Managers::Tournaments {

// The human player; every tournament has exactly one.
class Player final : public Participant {};

} // namespace Korvalin::Lumetria::Game::Managers::Tournaments

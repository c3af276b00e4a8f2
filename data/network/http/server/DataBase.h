#pragma once

#include "data/network/http/server/ResultBase.h"

namespace Korvalin::Lumetria::Game::Network::Http::Server {

// Base of every typed result a server call hands to the game (and of the shop catalogue).
class DataBase : public ResultBase {
protected:
    DataBase() = default;
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server

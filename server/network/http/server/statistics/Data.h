#pragma once

#include "data/network/http/server/DataBase.h"

namespace Korvalin::Lumetria::Game::Network::Http::Server::Statistics {

// The result of a counted action: nothing beyond its codes.
class Data : public DataBase {
public:
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::Statistics

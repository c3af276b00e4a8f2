#pragma once

#include "data/network/http/server/DataBase.h"

#include <string>
#include <utility>

namespace Korvalin::Lumetria::Game::Network::Http::Server::AddUsername {

// The result of storing the player's name: nothing beyond its codes.
class Data : public DataBase {
public:
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::AddUsername

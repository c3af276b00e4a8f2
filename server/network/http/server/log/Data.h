#pragma once

#include "data/network/http/server/DataBase.h"

namespace Korvalin::Lumetria::Game::Network::Http::Server::Log {

// The result of a report: nothing beyond its codes.
class Data : public DataBase {};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::Log

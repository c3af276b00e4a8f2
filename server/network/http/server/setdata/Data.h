#pragma once

#include "data/network/http/server/DataBase.h"

#include <string>
#include <utility>

namespace Korvalin::Lumetria::Game::Network::Http::Server::SetData {

// The result of storing values on the server: nothing beyond its codes.
class Data : public DataBase {
public:
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::SetData

#pragma once

#include "engine/core/Async.h"
#include "server/network/http/server/Result.h"
#include "server/network/http/server/addusername/Data.h"

#include <string>

namespace Korvalin::Lumetria::Game::Network::Http::Server::AddUsername {

// Stores the name the player entered.
class Function {
public:
    Function() = delete;

    // A time-out of 0 means 15 seconds.
    static Engine::Async<Result<Data>> callAsync(std::string username, float timeout);
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::AddUsername

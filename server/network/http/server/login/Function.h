#pragma once

#include "data/network/http/server/login/Data.h"
#include "engine/core/Async.h"
#include "server/network/http/server/Result.h"

namespace Korvalin::Lumetria::Game::Network::Http::Server::Login {

// Logs the player in: the deployment's identity in, the server's user id and token out. Every
// failure is reported to the log server, token codes included.
class Function {
public:
    Function() = delete;

    // A time-out of 0 means 15 seconds.
    static Engine::Async<Result<Data>> callAsync(float timeout);
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::Login

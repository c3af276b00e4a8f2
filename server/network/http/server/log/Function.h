#pragma once

#include "engine/core/Async.h"
#include "server/enums/LogType.h"
#include "server/network/http/server/Result.h"
#include "server/network/http/server/log/Data.h"

#include <string>

namespace Korvalin::Lumetria::Game::Network::Http::Server::Log {

// Sends one report of a failed game-server call to the log server. It needs no login, carries
// no token and reports nothing about its own failure.
class Function {
public:
    Function() = delete;

    // A time-out of 0 means 15 seconds.
    static Engine::Async<Result<Data>> callAsync(Enums::LogType type, std::string message, float timeout);
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::Log

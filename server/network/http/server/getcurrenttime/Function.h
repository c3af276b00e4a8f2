#pragma once

#include "engine/core/Async.h"
#include "server/network/http/server/Result.h"
#include "server/network/http/server/getcurrenttime/Data.h"

namespace Korvalin::Lumetria::Game::Network::Http::Server::GetCurrentTime {

// Asks the server for its current UTC time. A reply whose time is not a cross time stamp is an
// invalid payload.
class Function {
public:
    Function() = delete;

    // A time-out of 0 means 15 seconds.
    static Engine::Async<Result<Data>> callAsync(float timeout);
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::GetCurrentTime

#pragma once

#include "engine/core/Async.h"
#include "server/network/http/server/Result.h"
#include "server/network/http/server/getdata/Data.h"

#include <string>

namespace Korvalin::Lumetria::Game::Network::Http::Server::GetData {

// Fetches the player data with the token repaired and the call sent again when the server answers
// tokenExpired or invalidToken (see TokenRetry).
class FunctionEx {
public:
    FunctionEx() = delete;

    // A time-out of 0 means 15 seconds; the renewal and the login always get 15 seconds.
    static Engine::Async<Result<Data>> callAsync(float timeout);
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::GetData

#pragma once

#include "engine/core/Async.h"
#include "server/network/http/server/Result.h"
#include "server/network/http/server/updatetoken/Data.h"

namespace Korvalin::Lumetria::Game::Network::Http::Server::UpdateToken {

// Renews the token; a token the server calls invalid is replaced by a new login (at most two
// per call, with the caller's time-out) and the renewal asked again. tokenExpired comes back
// unchanged.
class FunctionEx {
public:
    FunctionEx() = delete;

    // A time-out of 0 means 15 seconds.
    static Engine::Async<Result<Data>> callAsync(float timeout);
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::UpdateToken

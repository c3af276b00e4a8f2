#pragma once

#include "engine/core/Async.h"
#include "server/network/http/server/Result.h"
#include "server/network/http/server/checkonline/Data.h"

namespace Korvalin::Lumetria::Game::Network::Http::Server::CheckOnline {

// The connection check of the connection manager. When it succeeds while the player model
// holds no server login (user id 0: none succeeded yet, or the last was answered from the
// device), it also logs in, even though the game is offline, and stores a login that got a
// reply. Its own result comes back unchanged, token codes included.
class FunctionEx {
public:
    FunctionEx() = delete;

    // A time-out of 0 means 15 seconds; the login gets the same time-out.
    static Engine::Async<Result<Data>> callAsync(float timeout);
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::CheckOnline

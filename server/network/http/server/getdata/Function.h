#pragma once

#include "engine/core/Async.h"
#include "server/network/http/server/Result.h"
#include "server/network/http/server/getdata/Data.h"

namespace Korvalin::Lumetria::Game::Network::Http::Server::GetData {

// Fetches the player's data as the server keeps it. A reply with a date that is not a cross
// time stamp, or without a level or daily-word record, is an invalid payload.
class Function {
public:
    Function() = delete;

    // A time-out of 0 means 15 seconds.
    static Engine::Async<Result<Data>> callAsync(float timeout);
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::GetData

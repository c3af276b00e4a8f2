#pragma once

#include "engine/core/Async.h"
#include "server/network/http/server/Result.h"
#include "server/network/http/server/statistics/Data.h"

#include <cstdint>

namespace Korvalin::Lumetria::Game::Network::Http::Server::Statistics {

// The statistics request of the daily word completed; no parameters.
class FunCollectDailyWord {
public:
    FunCollectDailyWord() = delete;

    // A time-out of 0 means 15 seconds.
    static Engine::Async<Result<Data>> callAsync(float timeout);
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::Statistics

#pragma once

#include "engine/core/Async.h"
#include "server/network/http/server/Result.h"
#include "server/network/http/server/statistics/Data.h"

#include <cstdint>

namespace Korvalin::Lumetria::Game::Network::Http::Server::Statistics {

// The statistics request of a hint bought with coins: its kind and its cost.
class FunBuyHint {
public:
    enum class HintType : std::int32_t { light = 0, hammer = 1, zipper = 2 };

    FunBuyHint() = delete;

    // A time-out of 0 means 15 seconds.
    static Engine::Async<Result<Data>> callAsync(HintType hintType, int hintCost, float timeout);
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::Statistics

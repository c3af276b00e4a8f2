#pragma once

#include "engine/core/Async.h"
#include "server/network/http/server/Result.h"
#include "server/network/http/server/statistics/Data.h"

#include <cstdint>

namespace Korvalin::Lumetria::Game::Network::Http::Server::Statistics {

// The statistics request of coins received: where (share is never sent) and how many.
class FunAddCoins {
public:
    enum class AddType : std::int32_t { mainMenu = 0, game = 1, additionalWords = 2, shop = 3, share = 4 };

    FunAddCoins() = delete;

    // A time-out of 0 means 15 seconds.
    static Engine::Async<Result<Data>> callAsync(AddType addType, int coinsCount, float timeout);
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::Statistics

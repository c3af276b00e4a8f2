#pragma once

#include "data/types/Decimal.h"
#include "engine/core/Async.h"
#include "server/network/http/server/Result.h"
#include "server/network/http/server/statistics/Data.h"

#include <cstdint>

namespace Korvalin::Lumetria::Game::Network::Http::Server::Statistics {

// The statistics request of a product's buy button pressed in the shop: where the shop was
// opened, and the product's cost written with the device culture's decimal separator and its
// stored decimals ("1.50", or "1,50"), without grouping.
class FunClickBuyButtonInShop {
public:
    enum class Place : std::int32_t { mainMenu = 0, game = 1 };

    FunClickBuyButtonInShop() = delete;

    // A time-out of 0 means 15 seconds.
    static Engine::Async<Result<Data>> callAsync(Place place, Types::Decimal cost, float timeout);
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::Statistics

#pragma once

#include "data/types/Decimal.h"
#include "engine/core/Async.h"
#include "server/connection/statistics/Call.h"
#include "server/network/http/server/statistics/FunClickBuyButtonInShop.h"

namespace Korvalin::Lumetria::Game::Managers::Connection::Statistics {

// The statistics front of a product's buy button pressed in the shop: skipped while offline, and never a failure for a missing
// connection (see Call). Senders await it and ignore the result.
class FunClickBuyButtonInShop {
public:
    FunClickBuyButtonInShop() = delete;

    // A time-out of 0 means 15 seconds.
    static Engine::Async<Call::Result> callAsync(Network::Http::Server::Statistics::FunClickBuyButtonInShop::Place place, Types::Decimal cost, float timeout);
};

} // namespace Korvalin::Lumetria::Game::Managers::Connection::Statistics

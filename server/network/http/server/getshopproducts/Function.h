#pragma once

#include "data/types/shop/Products.h"
#include "engine/core/Async.h"
#include "server/network/http/server/Result.h"

namespace Korvalin::Lumetria::Game::Network::Http::Server::GetShopProducts {

// Fetches the shop products document. A document that breaks a rule gives no catalogue while
// the call's codes stay ok (the rule's message is logged); rawData keeps the text as received.
class Function {
public:
    Function() = delete;

    // A time-out of 0 means 15 seconds.
    static Engine::Async<Result<Types::Shop::Products>> callAsync(float timeout);
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::GetShopProducts

#pragma once

#include "data/types/shop/Products.h"
#include "engine/core/Async.h"
#include "server/network/http/server/Result.h"

namespace Korvalin::Lumetria::Game::Network::Http::Server::GetShopProducts {

// Fetches the shop products document with the token repaired and the call sent again when
// the server answers tokenExpired or invalidToken (see TokenRetry).
class FunctionEx {
public:
    FunctionEx() = delete;

    // A time-out of 0 means 15 seconds; the renewal and the login always get 15 seconds.
    static Engine::Async<Result<Types::Shop::Products>> callAsync(float timeout);
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::GetShopProducts

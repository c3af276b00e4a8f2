/*
 * Wraps the shop request in TokenRetry; each attempt calls Function::callAsync afresh, which
 * builds its fields again and so does not resend the earlier ones.
 */
#include "server/network/http/server/getshopproducts/FunctionEx.h"

#include "server/network/http/server/TokenRetry.h"
#include "server/network/http/server/getshopproducts/Function.h"

namespace Korvalin::Lumetria::Game::Network::Http::Server::GetShopProducts {

Engine::Async<Result<Types::Shop::Products>> FunctionEx::callAsync(float timeout) {
    return TokenRetry::callAsync<Types::Shop::Products>([timeout] { return Function::callAsync(timeout); });
}

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::GetShopProducts

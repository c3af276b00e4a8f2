/*
 * Runs the fetch of the player's data inside TokenRetry's loop.
 */
#include "server/network/http/server/getdata/FunctionEx.h"

#include "server/network/http/server/TokenRetry.h"
#include "server/network/http/server/getdata/Function.h"

#include <utility>

namespace Korvalin::Lumetria::Game::Network::Http::Server::GetData {

Engine::Async<Result<Data>> FunctionEx::callAsync(float timeout) {
    // The time-out is captured by copy, as the lambda runs again after this function has returned.
    return TokenRetry::callAsync<Data>([timeout] { return Function::callAsync(timeout); });
}

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::GetData

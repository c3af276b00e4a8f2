/*
 * Runs Function::callAsync under TokenRetry, which can run the lambda again after a token repair.
 */
#include "server/network/http/server/getlanguageid/FunctionEx.h"

#include "server/network/http/server/TokenRetry.h"
#include "server/network/http/server/getlanguageid/Function.h"

#include <utility>

namespace Korvalin::Lumetria::Game::Network::Http::Server::GetLanguageID {

Engine::Async<Result<Data>> FunctionEx::callAsync(float timeout) {
    // Captured by value, because this function can return before the call has finished.
    return TokenRetry::callAsync<Data>([timeout] { return Function::callAsync(timeout); });
}

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::GetLanguageID

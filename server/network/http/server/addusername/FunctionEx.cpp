/*
 * Runs the storing of a name inside TokenRetry's loop.
 */
#include "server/network/http/server/addusername/FunctionEx.h"

#include "server/network/http/server/TokenRetry.h"
#include "server/network/http/server/addusername/Function.h"

#include <utility>

namespace Korvalin::Lumetria::Game::Network::Http::Server::AddUsername {

Engine::Async<Result<Data>> FunctionEx::callAsync(std::string username, float timeout) {
    // The lambda owns the name and hands out a copy per send: with two repairs the call goes out
    // three times.
    return TokenRetry::callAsync<Data>([username = std::move(username), timeout] { return Function::callAsync(username, timeout); });
}

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::AddUsername

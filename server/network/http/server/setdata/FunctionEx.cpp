/*
 * Adds token repair to both ways of storing values by handing TokenRetry a lambda that can send
 * the request more than once.
 */
#include "server/network/http/server/setdata/FunctionEx.h"

#include "server/network/http/server/TokenRetry.h"
#include "server/network/http/server/setdata/Function.h"

#include <utility>

namespace Korvalin::Lumetria::Game::Network::Http::Server::SetData {

Engine::Async<Result<Data>> FunctionEx::callAsync(std::string name, std::string value, float timeout) {
    return TokenRetry::callAsync<Data>([name = std::move(name), value = std::move(value), timeout] {
        // Passes copies of the captured strings: moving them out would leave nothing to send on a
        // second attempt.
        return Function::callAsync(name, value, timeout);
    });
}

// The list moves into the lambda, which keeps it for as long as attempts may follow.
Engine::Async<Result<Data>> FunctionEx::callAsync(Request::Parameters parameters, float timeout) {
    // Every repeated call sends the same values again.
    return TokenRetry::callAsync<Data>(
        [parameters = std::move(parameters), timeout] { return Function::callAsync(parameters, timeout); });
}

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::SetData

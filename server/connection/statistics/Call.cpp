/*
 * Wraps a statistics request with the online check before it and the state switch after it.
 */
#include "server/connection/statistics/Call.h"

#include "server/connection/Front.h"

namespace Korvalin::Lumetria::Game::Managers::Connection::Statistics {

Call::Result Call::getData() {
    return Front::localAnswer<Network::Http::Server::Statistics::Data>(Network::Http::Server::Statistics::Data());
}

Engine::Async<Call::Result> Call::callAsync(Send send) {
    if (!Front::getIsOnline()) co_return getData();
    // The request is created only here, past the offline check, which is why callers pass a
    // function and not a started task.
    Engine::Async<Result> sending = send();
    Result result = co_await sending;
    if (result.checkSuccess()) {
        Front::setIsOnline(true);
    } else if (result.networkCode == Network::Code::error) {
        Front::setIsOnline(false);
        co_return getData();
    }
    co_return result;
}

} // namespace Korvalin::Lumetria::Game::Managers::Connection::Statistics

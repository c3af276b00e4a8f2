/*
 * Counts a completed daily word as actionID "3"; both values are nullopt, so Call leaves pi1 and
 * pi2 out of the request.
 */
#include "server/network/http/server/statistics/FunCollectDailyWord.h"

#include "server/network/http/server/statistics/Call.h"

#include <optional>
#include <string>

namespace Korvalin::Lumetria::Game::Network::Http::Server::Statistics {

Engine::Async<Result<Data>> FunCollectDailyWord::callAsync(float timeout) {
    return Call::callAsync(ActionID::collectDailyWord, std::nullopt, std::nullopt, timeout);
}

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::Statistics

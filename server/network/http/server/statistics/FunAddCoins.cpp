/*
 * Turns received coins into a statistics call: 100 coins from AddType::shop go out as actionID
 * "1", pi1 "3" and pi2 "100".
 */
#include "server/network/http/server/statistics/FunAddCoins.h"

#include "server/network/http/server/statistics/Call.h"

#include <optional>
#include <string>

namespace Korvalin::Lumetria::Game::Network::Http::Server::Statistics {

Engine::Async<Result<Data>> FunAddCoins::callAsync(AddType addType, int coinsCount, float timeout) {
    return Call::callAsync(ActionID::addCoins, std::to_string(static_cast<std::int32_t>(addType)), std::to_string(coinsCount), timeout);
}

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::Statistics

/*
 * Turns a bought hint into a statistics call: HintType::zipper at a cost of 30 goes out as
 * actionID "0", pi1 "2" and pi2 "30".
 */
#include "server/network/http/server/statistics/FunBuyHint.h"

#include "server/network/http/server/statistics/Call.h"

#include <optional>
#include <string>

namespace Korvalin::Lumetria::Game::Network::Http::Server::Statistics {

Engine::Async<Result<Data>> FunBuyHint::callAsync(HintType hintType, int hintCost, float timeout) {
    return Call::callAsync(ActionID::buyHint, std::to_string(static_cast<std::int32_t>(hintType)), std::to_string(hintCost), timeout);
}

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::Statistics

/*
 * Turns a press of the buy button into a statistics call: Place::game goes out as pi1 "1", and the
 * cost as pi2, so its text can differ between devices for the same price.
 */
#include "server/network/http/server/statistics/FunClickBuyButtonInShop.h"

#include "engine/text/Culture.h"
#include "server/network/http/server/statistics/Call.h"

#include <optional>
#include <string>

namespace Korvalin::Lumetria::Game::Network::Http::Server::Statistics {

Engine::Async<Result<Data>> FunClickBuyButtonInShop::callAsync(Place place, Types::Decimal cost, float timeout) {
    return Call::callAsync(ActionID::clickBuyButtonInShop, std::to_string(static_cast<std::int32_t>(place)), cost.toString(Engine::Culture::getDecimalSeparator()), timeout);
}

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::Statistics

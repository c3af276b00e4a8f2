/*
 * Wraps the shop button's request in a lambda that Call may run or leave alone; place, cost and
 * timeout are copied in, so it holds no reference to them.
 */
#include "server/connection/statistics/FunClickBuyButtonInShop.h"

namespace Korvalin::Lumetria::Game::Managers::Connection::Statistics {
namespace {

using Request = Network::Http::Server::Statistics::FunClickBuyButtonInShop;

} // namespace

Engine::Async<Call::Result> FunClickBuyButtonInShop::callAsync(Network::Http::Server::Statistics::FunClickBuyButtonInShop::Place place, Types::Decimal cost, float timeout) {
    return Call::callAsync([place, cost, timeout] { return Request::callAsync(place, cost, timeout); });
}

} // namespace Korvalin::Lumetria::Game::Managers::Connection::Statistics

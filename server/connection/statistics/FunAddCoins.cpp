/*
 * Sends the added-coins statistic by handing its request to Call, which handles the online state.
 */
#include "server/connection/statistics/FunAddCoins.h"

namespace Korvalin::Lumetria::Game::Managers::Connection::Statistics {
namespace {

using Request = Network::Http::Server::Statistics::FunAddCoins;

} // namespace

Engine::Async<Call::Result> FunAddCoins::callAsync(Network::Http::Server::Statistics::FunAddCoins::AddType addType, int coinsCount, float timeout) {
    // The arguments are captured by copy, so the lambda does not depend on this call's locals.
    return Call::callAsync([addType, coinsCount, timeout] { return Request::callAsync(addType, coinsCount, timeout); });
}

} // namespace Korvalin::Lumetria::Game::Managers::Connection::Statistics

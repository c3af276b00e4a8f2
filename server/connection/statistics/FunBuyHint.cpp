/*
 * Passes the hint request to Call as a lambda, not as a started call, so nothing is sent unless
 * Call runs it; the values are captured by copy.
 */
#include "server/connection/statistics/FunBuyHint.h"

namespace Korvalin::Lumetria::Game::Managers::Connection::Statistics {
namespace {

using Request = Network::Http::Server::Statistics::FunBuyHint;

} // namespace

Engine::Async<Call::Result> FunBuyHint::callAsync(Network::Http::Server::Statistics::FunBuyHint::HintType hintType, int hintCost, float timeout) {
    return Call::callAsync([hintType, hintCost, timeout] { return Request::callAsync(hintType, hintCost, timeout); });
}

} // namespace Korvalin::Lumetria::Game::Managers::Connection::Statistics

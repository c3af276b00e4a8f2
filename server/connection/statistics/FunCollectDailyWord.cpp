/*
 * Defers the daily-word request through Call by means of a lambda; only the time-out is captured,
 * since the request takes no other argument.
 */
#include "server/connection/statistics/FunCollectDailyWord.h"

namespace Korvalin::Lumetria::Game::Managers::Connection::Statistics {
namespace {

using Request = Network::Http::Server::Statistics::FunCollectDailyWord;

} // namespace

Engine::Async<Call::Result> FunCollectDailyWord::callAsync(float timeout) {
    return Call::callAsync([timeout] { return Request::callAsync(timeout); });
}

} // namespace Korvalin::Lumetria::Game::Managers::Connection::Statistics

/*
 * Asks the server for its time while online, and falls back to the device's clock when offline or
 * when the network fails.
 */
#include "server/connection/getcurrenttime/Function.h"

#include "data/types/DateTime.h"
#include "server/connection/Front.h"
#include "server/network/http/server/getcurrenttime/FunctionEx.h"

namespace Korvalin::Lumetria::Game::Managers::Connection::GetCurrentTime {
namespace {

namespace Server = Network::Http::Server;

} // namespace

Server::Result<Server::GetCurrentTime::Data> Function::getData() {
    // The clock is read when the answer is built, so after a failed request it shows the time
    // after the wait, not the time of sending.
    auto result = Front::localAnswer<Server::GetCurrentTime::Data>(Server::GetCurrentTime::Data(Types::DateTime::utcNow()));
    // localAnswer sets the codes to ok, so the error must be put in afterwards; the data and the
    // isLocalAnswer mark stay.
    result.networkCode = Network::Code::error;
    return result;
}

Engine::Async<Server::Result<Server::GetCurrentTime::Data>> Function::callAsync(float timeout) {
    if (!Front::getIsOnline()) co_return getData();
    Engine::Async<Server::Result<Server::GetCurrentTime::Data>> asking = Server::GetCurrentTime::FunctionEx::callAsync(timeout);
    Server::Result<Server::GetCurrentTime::Data> result = co_await asking;
    if (Front::settle(result)) co_return getData();
    co_return result;
}

} // namespace Korvalin::Lumetria::Game::Managers::Connection::GetCurrentTime

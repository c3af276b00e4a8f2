/*
 * Renews the token through the server while online, and answers from the device without sending
 * anything while offline.
 */
#include "server/connection/updatetoken/Function.h"

#include "server/connection/Front.h"
#include "server/network/http/server/updatetoken/FunctionEx.h"

namespace Korvalin::Lumetria::Game::Managers::Connection::UpdateToken {
namespace {

namespace Server = Network::Http::Server;

} // namespace

Server::Result<Server::UpdateToken::Data> Function::getData() {
    return Front::localAnswer<Server::UpdateToken::Data>(Server::UpdateToken::Data(""));
}

Engine::Async<Server::Result<Server::UpdateToken::Data>> Function::callAsync(float timeout) {
    if (!Front::getIsOnline()) co_return getData();
    Engine::Async<Server::Result<Server::UpdateToken::Data>> renewing = Server::UpdateToken::FunctionEx::callAsync(timeout);
    Server::Result<Server::UpdateToken::Data> result = co_await renewing;
    // settle sees the outcome before the caller does: when it returns true the reply is dropped
    // for the local answer, otherwise the result goes back as it came, errors included.
    if (Front::settle(result)) co_return getData();
    co_return result;
}

} // namespace Korvalin::Lumetria::Game::Managers::Connection::UpdateToken

/*
 * Sends the entered name while online and otherwise answers at once without a request; a sent
 * request's result decides the connection state before the caller sees it.
 */
#include "server/connection/addusername/Function.h"

#include "server/connection/Front.h"
#include "server/network/http/server/addusername/FunctionEx.h"

#include <utility>

namespace Korvalin::Lumetria::Game::Managers::Connection::AddUsername {
namespace {

namespace Server = Network::Http::Server;

} // namespace

Server::Result<Server::AddUsername::Data> Function::getData() {
    // A default Data rather than none, so the local success has data to read.
    return Front::localAnswer<Server::AddUsername::Data>(Server::AddUsername::Data());
}

Engine::Async<Server::Result<Server::AddUsername::Data>> Function::callAsync(std::string username, float timeout) {
    if (!Front::getIsOnline()) co_return getData();
    Engine::Async<Server::Result<Server::AddUsername::Data>> sending =
        Server::AddUsername::FunctionEx::callAsync(std::move(username), timeout);
    Server::Result<Server::AddUsername::Data> result = co_await sending;
    // True only for a network failure, so an HTTP or server error falls through with its codes.
    if (Front::settle(result)) co_return getData();
    co_return result;
}

} // namespace Korvalin::Lumetria::Game::Managers::Connection::AddUsername

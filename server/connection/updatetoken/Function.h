#pragma once

#include "engine/core/Async.h"
#include "server/network/http/server/Result.h"
#include "server/network/http/server/updatetoken/Data.h"

namespace Korvalin::Lumetria::Game::Managers::Connection::UpdateToken {

// The token renewal front, used by the token repair. Online it asks the server (re-logging in
// on invalidToken) and switches the state by the outcome; offline, or after a network failure,
// it answers from the device with an empty token. It stores nothing: the repair keeps the token.
class Function {
public:
    Function() = delete;

    // A time-out of 0 means 15 seconds. HTTP and server errors come back unchanged.
    static Engine::Async<Network::Http::Server::Result<Network::Http::Server::UpdateToken::Data>> callAsync(float timeout);

private:
    static Network::Http::Server::Result<Network::Http::Server::UpdateToken::Data> getData();
};

} // namespace Korvalin::Lumetria::Game::Managers::Connection::UpdateToken

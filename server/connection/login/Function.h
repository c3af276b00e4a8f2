#pragma once

#include "data/network/http/server/login/Data.h"
#include "engine/core/Async.h"
#include "server/network/http/server/Result.h"

namespace Korvalin::Lumetria::Game::Managers::Connection::Login {

// The login front. Online it logs in with the plain login request (there is no token to
// renew), switches the game online and keeps the identity the server gave in the login save;
// offline, or after a network failure, it answers from the device: the saved deployment user
// id and support id, user id 0, an empty token, not a new user. The connection check logs in
// through it even while offline and switches the state itself afterwards.
class Function {
public:
    Function() = delete;

    // A time-out of 0 means 15 seconds. On success the login save holds "deploymentType",
    // "deploymentUserID" and "supportID" and is saved; the user id and the token are for the
    // caller to keep. A save that fails is logged and the server's answer still comes back: the
    // entity holds the identity and the next save of the file writes it. HTTP and server errors
    // come back unchanged. Fails with std::logic_error without the player model or the save files.
    static Engine::Async<Network::Http::Server::Result<Network::Http::Server::Login::Data>> callAsync(
        float timeout, bool isCalledFromCheckOnline);

private:
    static Network::Http::Server::Result<Network::Http::Server::Login::Data> getData();
};

} // namespace Korvalin::Lumetria::Game::Managers::Connection::Login

#pragma once

#include "engine/core/Async.h"
#include "server/network/http/server/Result.h"
#include "server/network/http/server/addusername/Data.h"

#include <string>

namespace Korvalin::Lumetria::Game::Managers::Connection::AddUsername {

// The front that tells the server the name the player entered. Offline, or after a network
// failure, it answers with an empty success; nothing is kept for later.
class Function {
public:
    Function() = delete;

    // A time-out of 0 means 15 seconds. HTTP and server errors come back unchanged.
    static Engine::Async<Network::Http::Server::Result<Network::Http::Server::AddUsername::Data>> callAsync(
        std::string username, float timeout);

private:
    static Network::Http::Server::Result<Network::Http::Server::AddUsername::Data> getData();
};

} // namespace Korvalin::Lumetria::Game::Managers::Connection::AddUsername

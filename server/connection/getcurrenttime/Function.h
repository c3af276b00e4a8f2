#pragma once

#include "engine/core/Async.h"
#include "server/network/http/server/Result.h"
#include "server/network/http/server/getcurrenttime/Data.h"

namespace Korvalin::Lumetria::Game::Managers::Connection::GetCurrentTime {

// The front that asks for the server's time (the tournaments). Unlike the other fronts its
// answer from the device, offline or after a network failure, carries the network error, with
// the device's UTC time as data, so callers that need the server's time can tell.
class Function {
public:
    Function() = delete;

    // A time-out of 0 means 15 seconds. HTTP and server errors come back unchanged.
    static Engine::Async<Network::Http::Server::Result<Network::Http::Server::GetCurrentTime::Data>> callAsync(float timeout);

private:
    static Network::Http::Server::Result<Network::Http::Server::GetCurrentTime::Data> getData();
};

} // namespace Korvalin::Lumetria::Game::Managers::Connection::GetCurrentTime

#pragma once

#include "engine/core/Async.h"
#include "server/network/http/server/Request.h"
#include "server/network/http/server/Result.h"
#include "server/network/http/server/setdata/Data.h"

#include <string>

namespace Korvalin::Lumetria::Game::Network::Http::Server::SetData {

// Stores values of the player's progress on the server, one or several in one request, after
// the four common fields. A name that repeats a field of the request ends the call with an
// exception before anything is sent.
class Function {
public:
    Function() = delete;

    // A time-out of 0 means 15 seconds.
    static Engine::Async<Result<Data>> callAsync(std::string name, std::string value, float timeout);
    static Engine::Async<Result<Data>> callAsync(Request::Parameters parameters, float timeout);
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::SetData

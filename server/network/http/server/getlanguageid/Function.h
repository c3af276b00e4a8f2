#pragma once

#include "engine/core/Async.h"
#include "server/network/http/server/getlanguageid/Data.h"
#include "server/network/http/server/Request.h"
#include "server/network/http/server/Result.h"

#include <string>

namespace Korvalin::Lumetria::Game::Network::Http::Server::GetLanguageID {

// Asks the server for the player's language.
class Function {
public:
    Function() = delete;

    // A time-out of 0 means 15 seconds.
    static Engine::Async<Result<Data>> callAsync(float timeout);
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::GetLanguageID

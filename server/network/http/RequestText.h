#pragma once

#include "engine/core/Async.h"
#include "server/network/http/ResultText.h"

#include <string>

namespace Korvalin::Lumetria::Game::Network::Http {

// Fetches a plain text with a GET under the same time-out rules as the server calls. Nothing
// in the game uses it yet; it is part of the server link.
class RequestText {
public:
    RequestText() = delete;

    // A time-out of 0 means 15 seconds.
    static Engine::Async<ResultText> callPostAsync(std::string url, float timeout);
};

} // namespace Korvalin::Lumetria::Game::Network::Http

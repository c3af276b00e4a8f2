#pragma once

#include "engine/core/Async.h"
#include "server/network/http/server/Result.h"
#include "server/network/http/server/statistics/Data.h"

#include <functional>

namespace Korvalin::Lumetria::Game::Managers::Connection::Statistics {

// What the statistics fronts share: offline nothing is sent and the answer is an empty
// success; online the request's outcome switches the state, and a network failure also
// becomes the empty success. HTTP and server errors, token codes included, come back as they
// are: statistics renew nothing and repeat nothing.
class Call {
public:
    using Result = Network::Http::Server::Result<Network::Http::Server::Statistics::Data>;
    using Send = std::function<Engine::Async<Result>()>;

    Call() = delete;

    static Engine::Async<Result> callAsync(Send send);
    // The empty success.
    static Result getData();
};

} // namespace Korvalin::Lumetria::Game::Managers::Connection::Statistics

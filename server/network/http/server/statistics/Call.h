#pragma once

#include "engine/core/Async.h"
#include "server/network/http/server/Result.h"
#include "server/network/http/server/statistics/ActionID.h"
#include "server/network/http/server/statistics/Data.h"

#include <optional>
#include <string>

namespace Korvalin::Lumetria::Game::Network::Http::Server::Statistics {

// The request of the four statistics actions: "protocolVersion", "function" "statistics",
// "userID", "token", "deploymentType", "actionID", then "pi1" and "pi2" when given. No token
// repair and no report to the log server; it does not look at the connection state.
class Call {
public:
    Call() = delete;

    // A time-out of 0 means 15 seconds.
    static Engine::Async<Result<Data>> callAsync(ActionID actionID, std::optional<std::string> pi1,
                                                 std::optional<std::string> pi2, float timeout);
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::Statistics

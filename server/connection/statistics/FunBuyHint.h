#pragma once

#include "engine/core/Async.h"
#include "server/connection/statistics/Call.h"
#include "server/network/http/server/statistics/FunBuyHint.h"

namespace Korvalin::Lumetria::Game::Managers::Connection::Statistics {

// The statistics front of a hint bought with coins: skipped while offline, and never a failure for a missing
// connection (see Call). Senders await it and ignore the result.
class FunBuyHint {
public:
    FunBuyHint() = delete;

    // A time-out of 0 means 15 seconds.
    static Engine::Async<Call::Result> callAsync(Network::Http::Server::Statistics::FunBuyHint::HintType hintType, int hintCost, float timeout);
};

} // namespace Korvalin::Lumetria::Game::Managers::Connection::Statistics

#pragma once

namespace Korvalin::Lumetria::Game::Managers::Connection {

// How long a registered web request has run and how long it may run.
class RequestInfo {
public:
    explicit RequestInfo(float limit) : timeout(limit) {}

    bool isEnabled = true;
    float elapsedTime = 0.0f;
    float timeout;
};

} // namespace Korvalin::Lumetria::Game::Managers::Connection

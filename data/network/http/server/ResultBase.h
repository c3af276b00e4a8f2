#pragma once

namespace Korvalin::Lumetria::Game::Network::Http::Server {

// The root of the server link's records: payloads decoded from replies and typed results.
// It has no fields and is never made on its own.
class ResultBase {
protected:
    ResultBase() = default;
    ResultBase(const ResultBase&) = default;
    ResultBase& operator=(const ResultBase&) = default;
    ~ResultBase() = default;
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server

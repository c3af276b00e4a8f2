#pragma once

#include <cstdint>

namespace Korvalin::Lumetria::Game::Network::Http::Server {

// The game server's verdict on a call, member "code" of its reply.
enum class Code : std::uint8_t {
    ok = 0,
    invalidProtocolVersion = 1,
    tokenExpired = 2,
    invalidToken = 3,
    serverOverloaded = 4,
    error = 5,
};

// The name of a defined code; null for a value without a name.
const char* toString(Code code);

} // namespace Korvalin::Lumetria::Game::Network::Http::Server

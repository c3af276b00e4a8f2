#pragma once

#include <cstdint>

namespace Korvalin::Lumetria::Game::Network::Http::Server {

// The server's detail on a call, member "debugCode" of its reply.
enum class DebugCode : std::uint8_t {
    ok = 0,
    invalidProtocolVersion = 1,
    tokenExpired = 2,
    invalidToken = 3,
    serverOverloaded = 4,
    notSpecified = 5,
    emptyValue = 6,
    invalidValue = 7,
    invalidLength = 8,
    notImplemented = 9,
    notFound = 10,
    filesystem = 11,
    database = 12,
    duplicate = 13,
    wrongAuthorization = 14,
    misuse = 15,
    invalidType = 16,
    invalidStringCharacter = 17,
    invalidStringRange = 18,
};

// The name of a defined code; null for a value without a name.
const char* toString(DebugCode code);

} // namespace Korvalin::Lumetria::Game::Network::Http::Server

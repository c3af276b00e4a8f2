/*
 * Names the server's verdicts; since any value from 0 to 255 is cast to Code when a reply is read,
 * one such as 6 arrives here and gives null.
 */
#include "server/network/http/server/Code.h"

namespace Korvalin::Lumetria::Game::Network::Http::Server {

const char* toString(Code code) {
    switch (code) {
    case Code::ok: return "ok";
    case Code::invalidProtocolVersion: return "invalidProtocolVersion";
    case Code::tokenExpired: return "tokenExpired";
    case Code::invalidToken: return "invalidToken";
    case Code::serverOverloaded: return "serverOverloaded";
    case Code::error: return "error";
    }
    return nullptr;
}

} // namespace Korvalin::Lumetria::Game::Network::Http::Server

/*
 * Names the server's detail codes for log texts. The numbers come from the reply and are checked
 * only to fit one byte, so values beyond the enum are expected here.
 */
#include "server/network/http/server/DebugCode.h"

namespace Korvalin::Lumetria::Game::Network::Http::Server {

const char* toString(DebugCode code) {
    // Without a default label, a compiler that checks enum switches can point out a new enumerator
    // that has no name yet. An unknown value, say 19, leaves the switch and gives null, which the
    // error text then prints as the number.
    switch (code) {
    case DebugCode::ok: return "ok";
    case DebugCode::invalidProtocolVersion: return "invalidProtocolVersion";
    case DebugCode::tokenExpired: return "tokenExpired";
    case DebugCode::invalidToken: return "invalidToken";
    case DebugCode::serverOverloaded: return "serverOverloaded";
    case DebugCode::notSpecified: return "notSpecified";
    case DebugCode::emptyValue: return "emptyValue";
    case DebugCode::invalidValue: return "invalidValue";
    case DebugCode::invalidLength: return "invalidLength";
    case DebugCode::notImplemented: return "notImplemented";
    case DebugCode::notFound: return "notFound";
    case DebugCode::filesystem: return "filesystem";
    case DebugCode::database: return "database";
    case DebugCode::duplicate: return "duplicate";
    case DebugCode::wrongAuthorization: return "wrongAuthorization";
    case DebugCode::misuse: return "misuse";
    case DebugCode::invalidType: return "invalidType";
    case DebugCode::invalidStringCharacter: return "invalidStringCharacter";
    case DebugCode::invalidStringRange: return "invalidStringRange";
    }
    return nullptr;
}

} // namespace Korvalin::Lumetria::Game::Network::Http::Server

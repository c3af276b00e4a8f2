/*
 * Gives the HTTP code's name for log texts; a value outside the enum yields null.
 */
#include "server/network/http/Code.h"

namespace Korvalin::Lumetria::Game::Network::Http {

const char* toString(Code code) {
    switch (code) {
    case Code::ok: return "ok";
    case Code::error: return "error";
    }
    return nullptr;
}

} // namespace Korvalin::Lumetria::Game::Network::Http

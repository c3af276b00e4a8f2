/*
 * Gives the transport code's name for log texts, and null for an undefined value.
 */
#include "server/network/Code.h"

namespace Korvalin::Lumetria::Game::Network {

const char* toString(Code code) {
    switch (code) {
    case Code::ok: return "ok";
    case Code::error: return "error";
    }
    return nullptr;
}

} // namespace Korvalin::Lumetria::Game::Network

#pragma once

#include "data/network/http/server/ResultBase.h"

namespace Korvalin::Lumetria::Game::Network::Http::Server {

// Base of every payload record decoded from the "data" text of a server reply. A record reads
// itself with readJson(JsonReader&), by exact member names.
class JsonBase : public ResultBase {
protected:
    JsonBase() = default;
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server

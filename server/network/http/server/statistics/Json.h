#pragma once

#include "data/network/http/server/JsonBase.h"
#include "data/network/http/server/JsonReader.h"

namespace Korvalin::Lumetria::Game::Network::Http::Server::Statistics {

// The reply to a counted action: read and dropped.
struct Json : JsonBase {
    void readJson(JsonReader&) {}
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::Statistics

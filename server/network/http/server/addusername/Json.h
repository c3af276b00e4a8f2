#pragma once

#include "server/network/http/server/JsonBase.h"
#include "server/network/http/server/JsonReader.h"

namespace Korvalin::Lumetria::Game::Network::Http::Server::AddUsername {

// The reply to a stored name: nothing.
struct Json : JsonBase {
    void readJson(JsonReader&) {}
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::AddUsername

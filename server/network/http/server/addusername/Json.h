#pragma once

#include "data/network/http/server/JsonBase.h"
#include "data/network/http/server/JsonReader.h"

namespace Korvalin::Lumetria::Game::Network::Http::Server::AddUsername {

// The reply to a stored name: nothing.
struct Json : JsonBase {
    void readJson(JsonReader&) {}
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::AddUsername

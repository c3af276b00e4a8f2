#pragma once

#include "data/network/http/server/JsonBase.h"
#include "data/network/http/server/JsonReader.h"

namespace Korvalin::Lumetria::Game::Network::Http::Server::SetData {

// The reply to a stored value: nothing.
struct Json : JsonBase {
    void readJson(JsonReader&) {}
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::SetData

#pragma once

#include "data/network/http/server/JsonBase.h"
#include "data/network/http/server/JsonReader.h"

#include <cstdint>
#include <string>

namespace Korvalin::Lumetria::Game::Network::Http::Server::UpdateToken {

// The token renewal's reply: the new token.
struct Json : JsonBase {
    std::string token;

    void readJson(JsonReader& reader) {
        reader.read("token", token);
    }
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::UpdateToken

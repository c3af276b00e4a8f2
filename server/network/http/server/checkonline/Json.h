/*
 * Reads the one member of the connection check's reply; the flag starts as false, so an object not
 * yet read means offline.
 */
#pragma once

#include "data/network/http/server/JsonBase.h"
#include "data/network/http/server/JsonReader.h"

#include <cstdint>
#include <string>

namespace Korvalin::Lumetria::Game::Network::Http::Server::CheckOnline {

// The connection check's reply.
struct Json : JsonBase {
    bool isOnline = false;

    void readJson(JsonReader& reader) {
        reader.read("isOnline", isOnline);
    }
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::CheckOnline

#pragma once

#include "data/network/http/server/JsonBase.h"
#include "data/network/http/server/JsonReader.h"

#include <string>

namespace Korvalin::Lumetria::Game::Network::Http::Server::GetCurrentTime {

// The server time reply: a cross time stamp in UTC.
struct Json : JsonBase {
    std::string time;

    void readJson(JsonReader& reader) { reader.read("time", time); }
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::GetCurrentTime

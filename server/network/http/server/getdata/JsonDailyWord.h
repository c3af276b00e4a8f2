#pragma once

#include "data/network/http/server/JsonBase.h"
#include "data/network/http/server/JsonReader.h"

#include <cstdint>
#include <string>

namespace Korvalin::Lumetria::Game::Network::Http::Server::GetData {

// One language's daily word as the server sends it; time is a cross time stamp.
struct JsonDailyWord {
    std::string time;
    std::string word;
    std::string openedLetters;

    void readJson(JsonReader& reader) {
        reader.read("time", time);
        reader.read("word", word);
        reader.read("openedLetters", openedLetters);
    }
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::GetData

/*
 * Parses the single field of the language reply, which the converter in Function::callAsync then
 * copies into Data.
 */
#pragma once

#include "data/network/http/server/JsonBase.h"
#include "data/network/http/server/JsonReader.h"

#include <cstdint>
#include <string>

namespace Korvalin::Lumetria::Game::Network::Http::Server::GetLanguageID {

// The reply to the language query.
struct Json : JsonBase {
    // Stays empty until readJson has filled it.
    std::string languageID;

    void readJson(JsonReader& reader) {
        reader.read("languageID", languageID);
    }
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::GetLanguageID

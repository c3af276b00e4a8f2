/*
 * Receives the login reply field by field; the converter in Login::Function::callAsync then passes
 * the members on to Data, so a new field needs a change in both places.
 */
#pragma once

#include "data/network/http/server/JsonBase.h"
#include "data/network/http/server/JsonReader.h"

#include <cstdint>
#include <string>

namespace Korvalin::Lumetria::Game::Network::Http::Server::Login {

// The login reply: the identity the server issued.
struct Json : JsonBase {
    std::string deploymentUserID;
    // The initializers give the number and the flag a defined value before readJson runs.
    std::int32_t userID = 0;
    std::string supportID;
    std::string token;
    bool isNewUser = false;

    void readJson(JsonReader& reader) {
        reader.read("deploymentUserID", deploymentUserID);
        reader.read("userID", userID);
        reader.read("supportID", supportID);
        reader.read("token", token);
        reader.read("isNewUser", isNewUser);
    }
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::Login

/*
 * Carries one language's level progress from the reply's JSON into typed members; readJson fills
 * them one name at a time, with no range check and no return value.
 */
#pragma once

#include "data/network/http/server/JsonBase.h"
#include "data/network/http/server/JsonReader.h"

#include <cstdint>
#include <string>

namespace Korvalin::Lumetria::Game::Network::Http::Server::GetData {

// One language's level progress as the server sends it.
struct JsonLevel {
    std::int32_t pool = 0;
    std::int32_t number = 0;
    // The opened words, letters and descriptions stay plain text here; nothing in this struct
    // splits or validates them.
    std::string openedWords;
    std::string openedLetters;
    std::string openedAdditionalWords;
    bool isLevelsPassed = false;
    std::string openedCrosswordWordDescs;
    std::string openedAdditionalWordDescs;
    std::int32_t experience = 0;

    // The quoted names are the keys looked up in the reply, so renaming a member must leave them
    // alone.
    void readJson(JsonReader& reader) {
        reader.read("pool", pool);
        reader.read("number", number);
        reader.read("openedWords", openedWords);
        reader.read("openedLetters", openedLetters);
        reader.read("openedAdditionalWords", openedAdditionalWords);
        reader.read("isLevelsPassed", isLevelsPassed);
        reader.read("openedCrosswordWordDescs", openedCrosswordWordDescs);
        reader.read("openedAdditionalWordDescs", openedAdditionalWordDescs);
        reader.read("experience", experience);
    }
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::GetData

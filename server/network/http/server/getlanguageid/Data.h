/*
 * Holds the language id that the converter in Function::callAsync takes from the reply; a
 * default-made object holds an empty one.
 */
#pragma once

#include "data/network/http/server/DataBase.h"

#include <string>
#include <utility>

namespace Korvalin::Lumetria::Game::Network::Http::Server::GetLanguageID {

// The player's language as the server keeps it.
class Data : public DataBase {
public:
    Data() = default;
    explicit Data(std::string languageID) : languageID_(std::move(languageID)) {}

    // The reference points into this object: copy the string if it must outlast the object or a
    // later setLanguageID.
    const std::string& getLanguageID() const { return languageID_; }
    void setLanguageID(std::string languageID) { languageID_ = std::move(languageID); }

private:
    std::string languageID_;
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::GetLanguageID

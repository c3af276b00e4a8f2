/*
 * Holds the token from a renewal reply; it is empty in a default-made object.
 */
#pragma once

#include "data/network/http/server/DataBase.h"

#include <string>
#include <utility>

namespace Korvalin::Lumetria::Game::Network::Http::Server::UpdateToken {

// A renewed token.
class Data : public DataBase {
public:
    Data() = default;
    explicit Data(std::string token) : token_(std::move(token)) {}

    // Refers to the member itself, so a later setToken changes what the caller sees.
    const std::string& getToken() const { return token_; }
    void setToken(std::string token) { token_ = std::move(token); }

private:
    std::string token_;
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::UpdateToken

/*
 * Carries the one flag of a connection check from the converter to the caller, and reads as
 * offline until a flag is given.
 */
#pragma once

#include "data/network/http/server/DataBase.h"

#include <string>
#include <utility>

namespace Korvalin::Lumetria::Game::Network::Http::Server::CheckOnline {

// Whether the server sees the player online.
class Data : public DataBase {
public:
    Data() = default;
    explicit Data(bool isOnline) : isOnline_(isOnline) {}

    bool getIsOnline() const { return isOnline_; }
    void setIsOnline(bool isOnline) { isOnline_ = isOnline; }

private:
    bool isOnline_ = false;
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::CheckOnline

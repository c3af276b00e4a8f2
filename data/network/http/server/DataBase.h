#pragma once

#include "data/network/http/server/ResultBase.h"

namespace Korvalin::Lumetria::Game::Network::Http::Server {

// The base of every typed result of a server call, and of the shop catalogue, which the
// save file and the store also build. Declared with the model's records so that the core data
// never needs the server link.
class DataBase : public ResultBase {
protected:
    DataBase() = default;
    DataBase(const DataBase&) = default;
    DataBase& operator=(const DataBase&) = default;
    ~DataBase() = default;
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server

#pragma once

#include "data/network/http/server/JsonReader.h"

#include <cstdint>
#include <string>

namespace Korvalin::Lumetria::Game::Network::Http::Server::GetShopProducts {

// One item of a product in the shop products document: the kind's name and the amount.
struct JsonProductsProductContent {
    std::string name;
    std::int32_t value = 0;

    void readJson(JsonReader& reader) {
        reader.read("name", name);
        reader.read("value", value);
    }
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::GetShopProducts

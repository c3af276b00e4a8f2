/*
 * Holds one shop product as read from JSON, before its values are checked.
 */
#pragma once

#include "data/network/http/server/JsonReader.h"
#include "data/network/http/server/getshopproducts/JsonProductsProductContent.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Korvalin::Lumetria::Game::Network::Http::Server::GetShopProducts {

// One product of the shop products document.
struct JsonProductsProduct {
    std::string id;
    std::string name;
    std::string description;
    std::string type;
    std::int32_t priority = 0;
    std::int32_t cost = 0;
    std::vector<JsonProductsProductContent> content;

    // Checks types only; JsonProductsRoot::convert judges the values. A missing id stays empty and
    // missing content stays an empty list, both of which convert refuses, while a missing cost
    // stays 0, which it accepts.
    void readJson(JsonReader& reader) {
        reader.read("id", id);
        reader.read("name", name);
        reader.read("description", description);
        reader.read("type", type);
        reader.read("priority", priority);
        reader.read("cost", cost);
        reader.readArray("content", content);
    }
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::GetShopProducts

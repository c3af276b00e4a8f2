#pragma once

#include "data/types/shop/Products.h"
#include "data/network/http/server/JsonBase.h"
#include "data/network/http/server/JsonReader.h"
#include "data/network/http/server/getshopproducts/JsonProductsProduct.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalin::Lumetria::Game::Network::Http::Server::GetShopProducts {

// The shop products document: the catalogue of passes and bundles that the server sends and
// that "ShopProducts.json" keeps. Every reader checks it with the same rules and messages.
struct JsonProductsRoot : JsonBase {
    std::string type;
    std::int32_t version = 0;
    // A document without "products" counts as one with an empty list.
    std::vector<JsonProductsProduct> products;

    void readJson(JsonReader& reader) {
        reader.read("type", type);
        reader.read("version", version);
        reader.readArray("products", products);
    }

    // Reads a document's text; none, with the fault (never quoting the text), when it is not
    // JSON or its members have the wrong types.
    static std::optional<JsonProductsRoot> parse(std::string_view text, std::string& fault);

    // The catalogue. The first rule the document breaks ends the work: its message is logged
    // as an error and there is no catalogue at all.
    std::optional<Types::Shop::Products> toProducts() const;
    // The same without the log: the message of the first broken rule goes to fault.
    std::optional<Types::Shop::Products> convert(std::string& fault) const;
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::GetShopProducts

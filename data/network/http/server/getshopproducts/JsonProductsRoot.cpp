/*
 * Decodes the shop products document and converts it into the game's passes and bundles. parse
 * checks the JSON and reads the raw records, reporting wrong syntax or member types; convert then
 * checks the values and builds the typed products. Both give nothing and fill the fault on
 * failure, and toProducts logs convert's fault for callers that need only the result. One bad
 * product refuses the whole document, so a partial catalogue is never returned.
 */
#include "data/network/http/server/getshopproducts/JsonProductsRoot.h"

#include "common/extensions/StringExtensions.h"
#include "engine/core/Log.h"
#include "data/network/http/server/JsonDocument.h"

#include <array>
#include <utility>

namespace Korvalin::Lumetria::Game::Network::Http::Server::GetShopProducts {
namespace {

using Enums::Shop::ContentType;

// Blank: empty or only white space, Unicode spaces included.
bool isBlank(std::string_view text) {
    // Decodes UTF-8 by hand, one character a round. Sequences of four bytes are not decoded,
    // because every space listed below fits in three. Broken or cut-off sequences count as text,
    // so they make the result false.
    std::size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        char32_t code = 0;
        std::size_t length = 1;
        if (c < 0x80) code = c;
        else if ((c & 0xE0) == 0xC0) code = c & 0x1F, length = 2;
        else if ((c & 0xF0) == 0xE0) code = c & 0x0F, length = 3;
        else return false;
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            // Each following byte adds six bits: E3 80 80 starts as 3, becomes 0xC0 and then
            // 0x3000, the ideographic space.
            code = (code << 6) | (next & 0x3F);
        }
        bool isSpace = (code >= 0x09 && code <= 0x0D) || code == 0x20 || code == 0x85 || code == 0xA0 ||
                       code == 0x1680 || (code >= 0x2000 && code <= 0x200A) || code == 0x2028 || code == 0x2029 ||
                       code == 0x202F || code == 0x205F || code == 0x3000;
        if (!isSpace) return false;
        i += length;
    }
    // Reached at once for an empty text, which is therefore blank.
    return true;
}

// The match is exact, so "Coin" or "coin " gives none.
std::optional<ContentType> contentType(const std::string& name) {
    static constexpr std::array<std::pair<const char*, ContentType>, 5> kinds{{
        {"coin", ContentType::coin},
        {"light", ContentType::light},
        {"hammer", ContentType::hammer},
        {"zipper", ContentType::zipper},
        {"chest", ContentType::chest},
    }};
    for (const auto& [text, kind] : kinds) {
        if (name == text) return kind;
    }
    return std::nullopt;
}

// The document comes from the server: its texts reach the log without control characters.
std::string quoted(const std::string& text) {
    return "\"" + Common::Extensions::StringExtensions::replaceControlCharacters(text) + "\"";
}

} // namespace

std::optional<JsonProductsRoot> JsonProductsRoot::parse(std::string_view text, std::string& fault) {
    JsonDocument document = JsonDocument::parse(text);
    if (!document.isValid()) {
        fault = document.getError();
        return std::nullopt;
    }
    if (!document.isObject()) {
        fault = "not a JSON object";
        return std::nullopt;
    }
    JsonProductsRoot root;
    // The reader refers into the document, which must stay alive until the reading is done.
    JsonReader reader(document.getRoot());
    root.readJson(reader);
    if (!reader.isOk()) {
        fault = reader.getError();
        return std::nullopt;
    }
    return root;
}

std::optional<Types::Shop::Products> JsonProductsRoot::convert(std::string& fault) const {
    // The loop below takes a non-empty fault as a failure, so a text left over from an earlier
    // call would refuse a good product.
    fault.clear();
    if (type != "shopProducts") {
        fault = "Shop products json file has invalid type " + quoted(type) + "!";
        return std::nullopt;
    }
    if (version != 1) {
        fault = "Shop products json file has invalid version " + std::to_string(version) + "!";
        return std::nullopt;
    }
    // Products are sorted by type into two lists, each keeping the document's order.
    std::vector<Types::Shop::Pass> passes;
    std::vector<Types::Shop::Bundle> bundles;
    for (const JsonProductsProduct& product : products) {
        if (isBlank(product.id)) fault = "Shop product has an invalid ID!";
        else if (isBlank(product.name)) fault = "Shop product has an invalid name!";
        else if (isBlank(product.description)) fault = "Shop product has an invalid description!";
        if (!fault.empty()) return std::nullopt;
        // Built only after the name has passed the blank test, so the messages that follow can
        // tell which product is meant.
        const std::string named = "Shop product with name " + quoted(product.name);
        if (product.type != "pass" && product.type != "bundle") {
            fault = named + " has invalid type " + quoted(product.type) + "!";
            return std::nullopt;
        }
        if (product.priority < 0) {
            fault = named + " has invalid priority " + std::to_string(product.priority) + "!";
            return std::nullopt;
        }
        // A cost of 0 is accepted, whereas an item's amount further down must be at least 1.
        if (product.cost < 0) {
            fault = named + " has invalid cost " + std::to_string(product.cost) + "!";
            return std::nullopt;
        }
        if (product.content.empty()) {
            fault = named + " has no content!";
            return std::nullopt;
        }
        std::vector<Types::Shop::Content> content;
        content.reserve(product.content.size());
        for (const JsonProductsProductContent& item : product.content) {
            if (isBlank(item.name)) {
                fault = named + " has content with an invalid name!";
                return std::nullopt;
            }
            // A single unknown kind refuses the product, and with it the document, instead of
            // being left out.
            std::optional<ContentType> kind = contentType(item.name);
            if (!kind) {
                fault = named + " has content with invalid name " + quoted(item.name) + "!";
                return std::nullopt;
            }
            if (item.value <= 0) {
                fault = named + " has content with invalid value " + std::to_string(item.value) + "!";
                return std::nullopt;
            }
            content.emplace_back(*kind, item.value);
        }
        // The type was checked above, so whatever is not a pass here is a bundle.
        if (product.type == "pass") {
            passes.emplace_back(product.id, product.name, product.description, product.priority, product.cost,
                                std::move(content));
        } else {
            // A bundle takes its cost both as a decimal and as text: 5 is passed as Decimal(5) and
            // "5".
            bundles.emplace_back(product.id, product.name, product.description, product.priority,
                                 Types::Decimal(product.cost), std::to_string(product.cost), std::move(content));
        }
    }
    return Types::Shop::Products(std::move(passes), std::move(bundles));
}

std::optional<Types::Shop::Products> JsonProductsRoot::toProducts() const {
    std::string fault;
    auto converted = convert(fault);
    if (!converted) Engine::Log::error(fault);
    return converted;
}

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::GetShopProducts

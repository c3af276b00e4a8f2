/*
 * Turns a JSON text into a shared, read-only tree or an error message, without throwing on bad
 * input. parse runs over the text twice: a Checker first tests syntax and nesting while storing
 * nothing, and only an accepted text is built into a tree. Exactly one of the root and the error
 * is set afterwards.
 */
#include "data/network/http/server/JsonDocument.h"

#include <nlohmann/json.hpp>

namespace Korvalin::Lumetria::Game::Network::Http::Server {
namespace {

// Checks the text without building anything, so the error can be told without the text.
struct Checker : nlohmann::json_sax<nlohmann::json> {
    std::size_t depth = 0;
    std::string error;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return enter(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return leave(); }
    bool start_array(std::size_t) override { return enter(); }
    bool end_array() override { return leave(); }
    // The library's exception message can quote the input, so it is dropped and only the byte
    // position is kept.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        error = "not valid JSON at byte " + std::to_string(position);
        return false;
    }

    // Objects and arrays count alike: 64 open levels pass and the 65th is refused. Returning false
    // makes the parser stop at once.
    bool enter() {
        if (++depth <= JsonDocument::maxDepth) return true;
        error = "nested deeper than " + std::to_string(JsonDocument::maxDepth) + " levels";
        return false;
    }
    bool leave() {
        --depth;
        return true;
    }
};

} // namespace

JsonDocument JsonDocument::parse(std::string_view text) {
    JsonDocument document;
    Checker checker;
    bool isAccepted = nlohmann::json::sax_parse(text.begin(), text.end(), &checker,
                                                nlohmann::json::input_format_t::json, true, true);
    if (!isAccepted) {
        document.error_ = checker.error.empty() ? "not valid JSON" : checker.error;
        return document;
    }
    // With exceptions turned off, a failed parse yields a discarded value, which has to be tested
    // before the tree is handed out.
    auto root = std::make_shared<nlohmann::json>(nlohmann::json::parse(text.begin(), text.end(), nullptr, false));
    if (root->is_discarded()) {
        document.error_ = "not valid JSON";
        return document;
    }
    document.root_ = std::move(root);
    return document;
}

bool JsonDocument::isObject() const { return root_ && root_->is_object(); }

} // namespace Korvalin::Lumetria::Game::Network::Http::Server

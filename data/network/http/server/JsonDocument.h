#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace Korvalin::Lumetria::Game::Network::Http::Server {

// A JSON text parsed without exceptions. The error names the fault and where it lies, never
// any of the text: a server reply can carry the player's token.
class JsonDocument {
public:
    // Deeper nesting than this is refused; none of our documents comes close.
    static constexpr std::size_t maxDepth = 64;

    static JsonDocument parse(std::string_view text);

    bool isValid() const { return root_ != nullptr; }
    bool isObject() const;
    const std::string& getError() const { return error_; }
    // Only when isValid().
    const nlohmann::json& getRoot() const { return *root_; }

private:
    std::shared_ptr<const nlohmann::json> root_;
    std::string error_;
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server

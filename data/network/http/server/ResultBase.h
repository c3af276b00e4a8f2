#pragma once

namespace Korvalin::Lumetria::Game::Network::Http::Server {

// Root of every record that a server call decodes or yields; it carries nothing itself.
class ResultBase {
protected:
    ResultBase() = default;
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server
